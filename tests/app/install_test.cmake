# Installs the build tree into a fresh prefix and checks that the program, its
# icon and its desktop entry land where a desktop looks for them, and that the
# entry names the installed program and icon.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_test.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/zelvanor")
set(icon "${PREFIX}/share/icons/hicolor/32x32/apps/zelvanor.png")
set(entry "${PREFIX}/share/applications/zelvanor.desktop")
foreach(path IN ITEMS "${program}" "${icon}" "${entry}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# PNG signature, then the IHDR chunk with width and height as 32-bit
# big-endian numbers.
file(READ "${icon}" header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000002000000020")
  message(FATAL_ERROR "the icon is not a 32 x 32 PNG: ${header}")
endif()

file(STRINGS "${entry}" lines)
list(GET lines 0 group)
if(NOT group STREQUAL "[Desktop Entry]")
  message(FATAL_ERROR "the desktop entry does not open with its group: ${group}")
endif()
foreach(expected IN ITEMS "Type=Application" "Name=Zelvanor" "Exec=zelvanor" "Icon=zelvanor"
                          "Terminal=false")
  list(FIND lines "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${expected}")
  endif()
endforeach()
