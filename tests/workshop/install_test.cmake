# Installs the build tree into a fresh prefix and checks the workshop
# window's part of it: the program beside the calculator, answering --help
# and --version without a display and saying in one line that it needs one,
# its translations, and a desktop entry and AppStream file that their
# validators accept.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DDESKTOP_FILE_VALIDATE=... -DAPPSTREAMCLI=...
#         -DUPDATE_MIME_DATABASE=... -DGIO=... -DREPORT=... -DLIBEXECDIR=... -P install_test.cmake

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
                      "${PREFIX}/share/icons/hicolor/scalable/apps/zelvanor.svg"
                      "${PREFIX}/${LIBEXECDIR}/zelvanor/libzelvanor_view_3d.so")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The 3-D view's module is loaded, not linked: the program starts without Qt Quick.
execute_process(COMMAND ldd "${program}" OUTPUT_VARIABLE linked RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR linked MATCHES "Quick")
  message(FATAL_ERROR "zelvanor-workshop links Qt Quick itself: ${linked}")
endif()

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
foreach(expected IN ITEMS "Name=Zelvanor Workshop" "Exec=zelvanor-workshop %f" "Icon=zelvanor"
                          "MimeType=text/x-zelvanor-report;")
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

# The report's type: a report saved as *.txt is told by its first lines,
# and any other text stays plain text, as GIO (the desktop's file manager)
# sees them once the installed type is in the database.
set(mime "${PREFIX}/share/mime")
if(NOT EXISTS "${mime}/packages/zelvanor-workshop.xml")
  message(FATAL_ERROR "not installed: ${mime}/packages/zelvanor-workshop.xml")
endif()
execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${mime}" RESULT_VARIABLE result ERROR_VARIABLE said)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "update-mime-database: ${said}")
endif()
set(samples "${PREFIX}/samples")
file(MAKE_DIRECTORY "${samples}")
file(COPY_FILE "${REPORT}" "${samples}/report.txt")
file(COPY_FILE "${REPORT}" "${samples}/report")
file(WRITE "${samples}/notes.txt" "      BEMENETI ADATOK :\r\n")
foreach(sample IN ITEMS "report.txt=text/x-zelvanor-report" "report=text/x-zelvanor-report" "notes.txt=text/plain")
  string(REPLACE "=" ";" pair "${sample}")
  list(GET pair 0 name)
  list(GET pair 1 expected)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env "XDG_DATA_HOME=${PREFIX}/share" "XDG_DATA_DIRS=/usr/share"
                          "${GIO}" info -a standard::content-type "${samples}/${name}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 0 OR NOT said MATCHES "standard::content-type: ${expected}\n")
    message(FATAL_ERROR "${name} is not taken for ${expected}: ${said}")
  endif()
endforeach()
