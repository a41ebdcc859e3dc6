# Installs the build tree into a fresh prefix and checks the workshop
# window's part of it: the program beside the calculator, answering --help
# and --version without a display and saying in one line that it needs one,
# its translations, and a desktop entry and AppStream file that their
# validators accept.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=... -P install_test.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/zelvanor-workshop")
set(entry "${PREFIX}/share/applications/zelvanor-workshop.desktop")
set(metainfo "${PREFIX}/share/metainfo/org.zelvanor.workshop.metainfo.xml")
foreach(path IN ITEMS "${program}" "${PREFIX}/bin/zelvanor" "${entry}" "${metainfo}"
                      "${PREFIX}/share/zelvanor/translations/zelvanor_workshop_hu.qm"
                      "${PREFIX}/share/zelvanor/translations/zelvanor_workshop_en.qm"
                      "${PREFIX}/share/icons/hicolor/scalable/apps/zelvanor.svg")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

set(no_display "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    ASAN_OPTIONS=detect_leaks=0)
execute_process(COMMAND ${no_display} "${program}" --version RESULT_VARIABLE result OUTPUT_VARIABLE version)
if(NOT result EQUAL 0 OR NOT version MATCHES "^zelvanor-workshop [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "zelvanor-workshop --version gave ${result}: ${version}")
endif()
execute_process(COMMAND ${no_display} "${program}" --help RESULT_VARIABLE result OUTPUT_VARIABLE help)
if(NOT result EQUAL 0 OR NOT help MATCHES "^Usage: zelvanor-workshop ")
  message(FATAL_ERROR "zelvanor-workshop --help gave ${result}: ${help}")
endif()
execute_process(COMMAND ${no_display} "${program}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 1 OR NOT err MATCHES "^[^\n]*a graphical display is needed[^\n]*\n$" OR NOT out STREQUAL "")
  message(FATAL_ERROR "zelvanor-workshop without a display gave ${result}: ${err}")
endif()

execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}" RESULT_VARIABLE result OUTPUT_VARIABLE said
                ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR NOT said STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${said}")
endif()
file(STRINGS "${entry}" lines)
foreach(expected IN ITEMS "Name=Zelvanor Workshop" "Exec=zelvanor-workshop" "Icon=zelvanor")
  list(FIND lines "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks ${expected}")
  endif()
endforeach()
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${metainfo}" RESULT_VARIABLE result
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${said}")
endif()
