# Part of `cmake --install`: rebuilds the installation prefix's MIME and desktop databases, so
# that the .krl file type and its application are known there. PROGRAMMATORE_DATI is the data
# folder, relative to the prefix or absolute. Skipped under DESTDIR (a staging area, whose
# databases the target machine rebuilds) and where the tools are missing.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
if(IS_ABSOLUTE "${PROGRAMMATORE_DATI}")
  set(dati "${PROGRAMMATORE_DATI}")
else()
  set(dati "${CMAKE_INSTALL_PREFIX}/${PROGRAMMATORE_DATI}")
endif()
foreach(voce "update-mime-database;mime" "update-desktop-database;applications")
  list(GET voce 0 strumento)
  list(GET voce 1 cartella)
  find_program(percorso_${strumento} ${strumento})
  if(NOT percorso_${strumento})
    message(STATUS "${strumento} not found: ${dati}/${cartella} left as it is")
  elseif(IS_DIRECTORY "${dati}/${cartella}")
    message(STATUS "Updating: ${dati}/${cartella}")
    execute_process(COMMAND "${percorso_${strumento}}" "${dati}/${cartella}"
                    RESULT_VARIABLE esito)
    if(NOT esito EQUAL 0)
      message(WARNING "${strumento} ${dati}/${cartella} failed: ${esito}")
    endif()
  endif()
endforeach()
