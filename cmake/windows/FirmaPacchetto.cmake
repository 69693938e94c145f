# Run by CPack once the program is in the installer's staging folder (stripped), before NSIS
# packs it: the program there is signed when a certificate is given (scripts/windows/firma.sh).
file(GLOB_RECURSE programmi "${CPACK_TEMPORARY_DIRECTORY}/*/programmatore.exe")
foreach(programma IN LISTS programmi)
  execute_process(COMMAND "${CPACK_PROGRAMMATORE_FIRMA}" "${programma}" RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0)
    message(FATAL_ERROR "the installer's programmatore.exe could not be signed")
  endif()
endforeach()
