# The installable packages, built by `cpack` in a build folder: a .deb on Linux
# (scripts/package.sh) and an NSIS installer on Windows (`cpack -G NSIS -C Release`). They take the "programma" install component
# only, so nothing the tests, benchmarks or instruments might install gets in.
set(PROGRAMMATORE_MANUTENTORE "Sviluppo Programmatore 59347 <sviluppo@programmatore59347.example>"
    CACHE STRING "Name and e-mail address of the packages' maintainer")

set(CPACK_PACKAGE_NAME "programmatore-59347")
set(CPACK_PACKAGE_VENDOR "Sviluppo Programmatore 59347")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmazione della periferica 59347")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Programmatore 59347")
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};programma;/")
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
  include(GNUInstallDirs)
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PROGRAMMATORE_MANUTENTORE}")
  set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "Programma del comunicatore telefonico modello 59347 per gli installatori:
tutti i parametri della periferica in una finestra a schede, le
programmazioni conservate nei file .krl, la scrittura nella periferica
tramite il cavo seriale, la rilettura e la prova dal vivo degli ingressi
e delle uscite. Comprende il simulatore della periferica su uno
pseudo-terminale.")
  # The libraries' packages come from the binaries; the Italian texts of Qt's own dialogs, a
  # proportional face for the window (without it fontconfig may answer "sans-serif" with a
  # monospaced one) and the SQLite driver that Qt SQL loads as a plug-in for the installations
  # archive are data that no binary links (the team's archive is reached through libpq, linked).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core, libqt6sql6-sqlite")
  # The MIME, desktop and icon databases are rebuilt by the triggers that shared-mime-info,
  # desktop-file-utils and hicolor-icon-theme hold on their folders: no maintainer scripts.

  set(doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
  configure_file(${PROJECT_SOURCE_DIR}/pacchetto/changelog.in changelog @ONLY)
  add_custom_command(OUTPUT changelog.gz
    COMMAND gzip -9nc changelog > changelog.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
  add_custom_target(registro_modifiche ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  install(FILES ${PROJECT_SOURCE_DIR}/pacchetto/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
                ${PROJECT_SOURCE_DIR}/pacchetto/avvisi-terze-parti.txt
          DESTINATION ${doc} COMPONENT programma)
endif()

if(WIN32)
  # The NSIS installer: the program's folder with a Start-menu entry and, if chosen, one on the
  # desktop, and the .krl file type, for all users (SHCTX is HKLM) or for the user alone
  # (HKCU), as chosen (cmake/windows/ModelloNsis.cmake); "Avvia Programmatore 59347" at the
  # end; the uninstall entry with the folder and the size. The uninstaller removes the type,
  # and the .krl extension if it still points here.
  # NSIS takes backslashes as they are; the bracket arguments keep them so.
  set(CPACK_GENERATOR NSIS)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Programmatore 59347")
  set(CPACK_PROGRAMMATORE_MARCHIO "Programmatore 59347 ${PROJECT_VERSION}")
  set(CPACK_NSIS_MUI_FINISHPAGE_RUN programmatore.exe)
  set(CPACK_NSIS_MODIFY_PATH ON) # the options page, which holds only the desktop shortcut
  set(CPACK_CREATE_DESKTOP_LINKS programmatore)
  if(PROGRAMMATORE_AVVISI_WINDOWS)
    set(CPACK_PROGRAMMATORE_AVVISI "${PROGRAMMATORE_AVVISI_WINDOWS}")
  else()
    set(CPACK_PROGRAMMATORE_AVVISI "${PROJECT_SOURCE_DIR}/pacchetto/LICENZA.txt")
  endif()
  include(${PROJECT_SOURCE_DIR}/cmake/windows/ModelloNsis.cmake)
  set(CPACK_PACKAGE_EXECUTABLES programmatore "Programmatore 59347")
  set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\programmatore.exe)
  set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/app/windows/programmatore.ico)
  set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/app/windows/programmatore.ico)
  set(CPACK_NSIS_DISPLAY_NAME "Programmatore 59347")
  # The licence page: the program's own licence as plain text.
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/pacchetto/LICENZA.txt)
  # Built on Linux, the installer is a 64-bit program like the one it installs: Debian's NSIS has
  # the stubs, and the wine that tests it runs 64-bit programs only.
  if(CMAKE_CROSSCOMPILING)
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
  endif()
  # The program in the installer signed when a certificate is given (build.sh signs the
  # installer itself and the installed folder's program).
  set(CPACK_PROGRAMMATORE_FIRMA ${PROJECT_SOURCE_DIR}/scripts/windows/firma.sh)
  # NSIS writes the uninstaller only at install time, from data it packs: that data is signed
  # as NSIS makes it, so the installed Uninstall.exe carries the signature too.
  set(CPACK_PROGRAMMATORE_FIRMA_DISINSTALLATORE "")
  if(CMAKE_HOST_UNIX)
    set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/windows/FirmaPacchetto.cmake)
    set(CPACK_PROGRAMMATORE_FIRMA_DISINSTALLATORE
        "!uninstfinalize 'PROGRAMMATORE_FIRMA_NOME=Uninstall.exe \"${CPACK_PROGRAMMATORE_FIRMA}\" \"%1\"' = 0")
  endif()
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\Programmatore 59347" "InstallLocation" "$INSTDIR"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\Programmatore 59347" "EstimatedSize" "$0"
  WriteRegStr SHCTX "Software\Classes\.krl" "" "Programmatore59347.krl"
  WriteRegStr SHCTX "Software\Classes\Programmatore59347.krl" "" "File di programmazione periferica 59347"
  WriteRegStr SHCTX "Software\Classes\Programmatore59347.krl\DefaultIcon" "" "$INSTDIR\bin\programmatore.exe,0"
  WriteRegStr SHCTX "Software\Classes\Programmatore59347.krl\shell\open\command" "" '"$INSTDIR\bin\programmatore.exe" "%1"'
  System::Call "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"
]=])
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  DeleteRegKey SHCTX "Software\Classes\Programmatore59347.krl"
  ReadRegStr $0 SHCTX "Software\Classes\.krl" ""
  StrCmp $0 "Programmatore59347.krl" 0 +2
  DeleteRegKey SHCTX "Software\Classes\.krl"
  System::Call "shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)"
]=])
endif()

# The values above reach the generators exactly as written.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
