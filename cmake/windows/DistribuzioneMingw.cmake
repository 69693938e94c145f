# The installed Windows program of the MinGW-w64 build, complete: beside programmatore.exe the
# Qt plug-ins it loads (the Windows platform, the offscreen one for runs without a screen, the
# native style, SQLite for the installations archive), every DLL that the program and those
# plug-ins need (Qt's and MinGW's run-time, libpq with OpenSSL's for the team's archive, which
# the program links itself, found by reading their imports) and Qt's Italian catalogue in
# translations/, where the program looks for it.
# PROGRAMMATORE_LIBPQ_WINDOWS names the folder that scripts/windows/libpq.sh made (build.sh
# passes it).
set(PROGRAMMATORE_LIBPQ_WINDOWS "" CACHE PATH "libpq and OpenSSL for Windows (bin/ holds the DLLs)")
set(qt_plugin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
set(plugin_programma platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll
    sqldrivers/qsqlite.dll)
set(moduli "")
foreach(plugin IN LISTS plugin_programma)
  get_filename_component(cartella ${plugin} DIRECTORY)
  install(FILES ${qt_plugin}/${plugin} DESTINATION bin/${cartella} COMPONENT programma)
  list(APPEND moduli "\${CMAKE_INSTALL_PREFIX}/bin/${plugin}")
endforeach()
if(NOT PROGRAMMATORE_LIBPQ_WINDOWS)
  message(WARNING "no libpq for Windows (PROGRAMMATORE_LIBPQ_WINDOWS): the installed program "
                  "cannot reach a team archive")
endif()

# The program's licence and the notices of every third-party component in its folder, with their
# licences and where their sources are (scripts/windows/avvisi.sh, which build.sh runs).
set(PROGRAMMATORE_AVVISI_WINDOWS "" CACHE FILEPATH "the third-party notices of the Windows program")
if(NOT EXISTS "${PROGRAMMATORE_AVVISI_WINDOWS}")
  message(FATAL_ERROR "no third-party notices (PROGRAMMATORE_AVVISI_WINDOWS, scripts/windows/avvisi.sh)")
endif()
install(FILES ${PROJECT_SOURCE_DIR}/pacchetto/LICENZA.txt "${PROGRAMMATORE_AVVISI_WINDOWS}"
        DESTINATION . COMPONENT programma)

# Debian's Italian catalogues of Qt are data, the same for every platform.
find_file(PROGRAMMATORE_CATALOGO_QT qtbase_it.qm
          PATHS "${QT6_INSTALL_PREFIX}/translations" "${QT_HOST_PATH}/share/qt6/translations"
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT PROGRAMMATORE_CATALOGO_QT)
  message(FATAL_ERROR "qtbase_it.qm not found: apt-get install qt6-translations-l10n")
endif()
install(FILES ${PROGRAMMATORE_CATALOGO_QT} DESTINATION bin/translations COMPONENT programma)

# The folders the compiler takes its run-time DLLs from (libstdc++, libgcc, winpthread).
set(cartelle_dll "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
if(PROGRAMMATORE_LIBPQ_WINDOWS)
  list(APPEND cartelle_dll "${PROGRAMMATORE_LIBPQ_WINDOWS}/bin")
endif()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE percorso OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${percorso}")
    message(FATAL_ERROR "${dll} not found by ${CMAKE_CXX_COMPILER}")
  endif()
  get_filename_component(cartella "${percorso}" DIRECTORY)
  list(APPEND cartelle_dll "${cartella}")
endforeach()
list(REMOVE_DUPLICATES cartelle_dll)
# CMake asks for the imported DLLs by their names in lower case, as Windows would find them; on
# this file system a folder of lower-case links to them stands in for those folders.
set(cartella_dll "${CMAKE_CURRENT_BINARY_DIR}/dll")
file(REMOVE_RECURSE "${cartella_dll}")
file(MAKE_DIRECTORY "${cartella_dll}")
foreach(cartella IN LISTS cartelle_dll)
  file(GLOB dll_cartella "${cartella}/*.dll")
  foreach(dll IN LISTS dll_cartella)
    get_filename_component(nome "${dll}" NAME)
    string(TOLOWER "${nome}" nome)
    if(NOT EXISTS "${cartella_dll}/${nome}")
      file(CREATE_LINK "${dll}" "${cartella_dll}/${nome}" SYMBOLIC)
    endif()
  endforeach()
endforeach()
find_program(PROGRAMMATORE_OBJDUMP ${CMAKE_CXX_COMPILER_TARGET}objdump
             NAMES x86_64-w64-mingw32-objdump REQUIRED)

install(CODE "
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${PROGRAMMATORE_OBJDUMP}\")
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES \"\${CMAKE_INSTALL_PREFIX}/bin/programmatore.exe\"
    MODULES ${moduli}
    DIRECTORIES \"${cartella_dll}\"
    RESOLVED_DEPENDENCIES_VAR trovate
    UNRESOLVED_DEPENDENCIES_VAR sistema)
  # What is not in those folders must be Windows' own.
  foreach(dll IN LISTS sistema)
    if(dll MATCHES \"^(qt6|lib)\")
      message(FATAL_ERROR \"\${dll}: not found in ${cartelle_dll}\")
    endif()
  endforeach()
  set(file_dll \"\")
  foreach(dll IN LISTS trovate)
    file(REAL_PATH \"\${dll}\" vero)
    list(APPEND file_dll \"\${vero}\")
  endforeach()
  file(INSTALL \${file_dll} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/bin\")
" COMPONENT programma)
