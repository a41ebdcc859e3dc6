# Installs the build tree into a fresh prefix and checks that everything a
# desktop and a terminal look for lands where they look: both programs and
# the drawing program the driver hands its drawings to, the icon at every size of the hicolor theme and as SVG, the desktop entry
# naming the launcher of the installed program and the icon, the AppStream file naming the
# entry, both manual pages, bash completion and the licence.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_test.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entry "${PREFIX}/share/applications/zelvanor.desktop")
set(metainfo "${PREFIX}/share/metainfo/org.zelvanor.zelvanor.metainfo.xml")
set(svg "${PREFIX}/share/icons/hicolor/scalable/apps/zelvanor.svg")
set(drawing_program "${PREFIX}/libexec/zelvanor/zelvanor-cli-draw")
foreach(path IN ITEMS "${PREFIX}/bin/zelvanor" "${PREFIX}/bin/zelvanor-cli" "${drawing_program}" "${entry}" "${metainfo}"
                      "${svg}" "${PREFIX}/share/man/man1/zelvanor.1.gz"
                      "${PREFIX}/share/man/man1/zelvanor-cli.1.gz"
                      "${PREFIX}/share/bash-completion/completions/zelvanor-cli"
                      "${PREFIX}/share/doc/zelvanor/copyright")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
# The installed programs run and name themselves.
foreach(program zelvanor zelvanor-cli)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0
            "${PREFIX}/bin/${program}" --version
    RESULT_VARIABLE result OUTPUT_VARIABLE version)
  if(NOT result EQUAL 0 OR NOT version MATCHES "^${program} [0-9]+\\.[0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "${PREFIX}/bin/${program} --version gave ${result}: ${version}")
  endif()
endforeach()
# The installed driver finds the drawing program and draws through it.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0
          "${PREFIX}/bin/zelvanor-cli" --svg -
  RESULT_VARIABLE result OUTPUT_VARIABLE cutting_sheet ERROR_VARIABLE problem)
if(NOT result EQUAL 0 OR NOT cutting_sheet MATCHES "^<\\?xml[^\n]*\n<svg ")
  message(FATAL_ERROR "${PREFIX}/bin/zelvanor-cli --svg - gave ${result}: ${problem}")
endif()

# The application sizes of the hicolor theme. Each file: PNG signature, then
# the IHDR chunk with width and height as 32-bit big-endian numbers.
foreach(size 16 22 24 32 36 48 64 72 96 128 192 256 512)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/zelvanor.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "not installed: ${icon}")
  endif()
  file(READ "${icon}" header LIMIT 24 HEX)
  math(EXPR dimension "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${dimension}" 2 -1 digits)
  string(LENGTH "${digits}" length)
  math(EXPR padding "8 - ${length}")
  string(REPEAT "0" ${padding} zeros)
  string(TOLOWER "${zeros}${digits}" word)
  if(NOT header STREQUAL "89504e470d0a1a0a0000000d49484452${word}${word}")
    message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG: ${header}")
  endif()
endforeach()

file(READ "${svg}" svg_text)
if(NOT svg_text MATCHES "<svg [^>]*viewBox=\"0 0 128 128\"")
  message(FATAL_ERROR "the scalable icon is not a 128 x 128 SVG")
endif()

# Manual pages are gzip files.
foreach(program zelvanor zelvanor-cli)
  file(READ "${PREFIX}/share/man/man1/${program}.1.gz" magic LIMIT 2 HEX)
  if(NOT magic STREQUAL "1f8b")
    message(FATAL_ERROR "the manual page of ${program} is not compressed with gzip")
  endif()
endforeach()

file(STRINGS "${entry}" lines)
list(GET lines 0 group)
if(NOT group STREQUAL "[Desktop Entry]")
  message(FATAL_ERROR "the desktop entry does not open with its group: ${group}")
endif()
set(launcher "${PREFIX}/libexec/zelvanor/zelvanor-menu")
foreach(expected IN ITEMS "Type=Application" "Name=Zelvanor" "Exec=${launcher}" "Icon=zelvanor"
                          "Terminal=false")
  list(FIND lines "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${expected}")
  endif()
endforeach()

# The entry's launcher starts the installed calculator: its --version.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0
          "${launcher}" --version
  RESULT_VARIABLE result OUTPUT_VARIABLE version)
if(NOT result EQUAL 0 OR NOT version MATCHES "^zelvanor [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "${launcher} --version gave ${result}: ${version}")
endif()

file(READ "${metainfo}" metainfo_text)
if(NOT metainfo_text MATCHES "<launchable type=\"desktop-id\">zelvanor.desktop</launchable>")
  message(FATAL_ERROR "the AppStream file does not name the desktop entry")
endif()
