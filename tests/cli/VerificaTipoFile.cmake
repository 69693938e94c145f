# After VerificaInstallazione.cmake: asks xdg-mime, confined to the staging prefix, which type a
# .krl file has and which application opens it. Both answers come from the databases that
# `cmake --install` rebuilt there, since nothing else is in the search path.
# Run as: cmake -DSTAGING=<folder> -DFILE_PROVA=<a .krl file> -P VerificaTipoFile.cmake
foreach(strumento xdg-mime mimetype update-mime-database update-desktop-database)
  find_program(percorso_${strumento} ${strumento})
  if(NOT percorso_${strumento})
    # xdg-mime's plain back end is `mimetype`; the databases come from the other two.
    message("SKIPPED: ${strumento} is not installed (scripts/install-deps.sh installs it)")
    return()
  endif()
endforeach()

set(ENV{XDG_DATA_HOME} "${STAGING}/share")
set(ENV{XDG_DATA_DIRS} "${STAGING}/share")
set(ENV{XDG_CONFIG_HOME} "${STAGING}/config")
set(ENV{XDG_CONFIG_DIRS} "${STAGING}/config")
# No desktop session: xdg-mime takes its plain back end, which reads the databases directly.
foreach(variabile XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID)
  unset(ENV{${variabile}})
endforeach()

file(READ "${STAGING}/share/mime/packages/programmatore-59347.xml" tipo)
string(REGEX MATCH "type=\"([^\"]+)\"" _ "${tipo}")
set(nome_tipo "${CMAKE_MATCH_1}")
file(COPY_FILE "${FILE_PROVA}" "${STAGING}/impianto di prova.krl")

execute_process(COMMAND "${percorso_xdg-mime}" query filetype "${STAGING}/impianto di prova.krl"
                OUTPUT_VARIABLE risposta OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT risposta STREQUAL nome_tipo)
  message(FATAL_ERROR "xdg-mime query filetype: \"${risposta}\", expected \"${nome_tipo}\"")
endif()
execute_process(COMMAND "${percorso_xdg-mime}" query default "${nome_tipo}"
                OUTPUT_VARIABLE risposta OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT risposta STREQUAL "programmatore-59347.desktop")
  message(FATAL_ERROR "xdg-mime query default ${nome_tipo}: \"${risposta}\"")
endif()
