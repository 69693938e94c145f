# Installs the build into a staging folder and checks what a desktop needs: the program and the
# simulator, the menu entry that opens .krl files with the program, its icon, and the file type.
# Run as: cmake -DBUILD=<build folder> -DSTAGING=<folder> -P VerificaInstallazione.cmake
file(REMOVE_RECURSE "${STAGING}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${STAGING}"
                RESULT_VARIABLE esito OUTPUT_QUIET)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${esito}")
endif()

foreach(f bin/programmatore bin/simulatore-periferica
          share/applications/programmatore-59347.desktop
          share/icons/hicolor/scalable/apps/programmatore-59347.svg
          share/mime/packages/programmatore-59347.xml)
  if(NOT EXISTS "${STAGING}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

file(READ "${STAGING}/share/applications/programmatore-59347.desktop" voce)
file(READ "${STAGING}/share/mime/packages/programmatore-59347.xml" tipo)
string(REGEX MATCH "type=\"([^\"]+)\"" _ "${tipo}")
set(nome_tipo "${CMAKE_MATCH_1}")
foreach(atteso "MimeType=${nome_tipo};" "Exec=programmatore %f" "Icon=programmatore-59347")
  string(FIND "${voce}" "${atteso}" posizione)
  if(posizione EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks \"${atteso}\"")
  endif()
endforeach()
foreach(atteso "<glob pattern=\"*.krl\"/>" "<icon name=\"programmatore-59347\"/>")
  string(FIND "${tipo}" "${atteso}" posizione)
  if(posizione EQUAL -1)
    message(FATAL_ERROR "the file type lacks ${atteso}")
  endif()
endforeach()
