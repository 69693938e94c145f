# CPack's own NSIS template with what an installer of this program needs besides, written into
# the build folder, where CPack finds it first (CMAKE_MODULE_PATH):
# - an installation for all users (administrator, "Program Files") or for the user alone
#   without administrator rights (%LOCALAPPDATA%\Programs), the page to choose for an
#   administrator, and the user's own for anyone else (NSIS's MultiUser); /AllUsers and
#   /CurrentUser choose on the command line; the uninstaller finds which from the registry;
# - a page with the third-party notices after the licence;
# - the options page with only the desktop shortcut, in Italian;
# - "Avvia Programmatore 59347" on the last page;
# - "Dettagli" on the installation page's button, whose Italian "Visualizza dettagli" does not fit;
# - the uninstaller signed as NSIS makes it, when the build signs (CPack sets the command);
# - the program's name in the line at the foot of every page (CPack's own option for it asks
#   NSIS for a trimming that Debian's NSIS makes only on Windows).
# Each change names the text it replaces; a CMake whose template lacks it stops here.
set(modello_cpack "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
file(READ "${modello_cpack}" modello)

function(sostituisci vecchio nuovo)
  string(FIND "${modello}" "${vecchio}" dove)
  if(dove EQUAL -1)
    message(FATAL_ERROR "${modello_cpack} lacks: ${vecchio}")
  endif()
  string(REPLACE "${vecchio}" "${nuovo}" risultato "${modello}")
  set(modello "${risultato}" PARENT_SCOPE)
endfunction()

# The text from `inizio` up to, not including, `fine`, replaced by `nuovo`.
function(sostituisci_tratto inizio fine nuovo)
  string(FIND "${modello}" "${inizio}" a)
  if(a EQUAL -1)
    message(FATAL_ERROR "${modello_cpack} lacks: ${inizio}")
  endif()
  string(SUBSTRING "${modello}" ${a} -1 resto)
  string(FIND "${resto}" "${fine}" b)
  if(b EQUAL -1)
    message(FATAL_ERROR "${modello_cpack} lacks: ${fine} after ${inizio}")
  endif()
  string(SUBSTRING "${modello}" 0 ${a} prima)
  string(SUBSTRING "${resto}" ${b} -1 dopo)
  set(modello "${prima}${nuovo}${dopo}" PARENT_SCOPE)
endfunction()

set(chiave_disinstallazione
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@")
sostituisci("  RequestExecutionLevel admin" "\
  !define MULTIUSER_EXECUTIONLEVEL Highest
  !define MULTIUSER_MUI
  !define MULTIUSER_INSTALLMODE_COMMANDLINE
  !define MULTIUSER_USE_PROGRAMFILES64
  !define MULTIUSER_INSTALLMODE_INSTDIR \"@CPACK_PACKAGE_INSTALL_DIRECTORY@\"
  !define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY \"${chiave_disinstallazione}\"
  !define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME \"UninstallString\"
  !define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP \"Programmatore 59347 si può installare per tutti gli utenti di questo computer (serve l'amministratore) o solo per sé, senza diritti di amministratore.\"
  !define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS \"Per tutti gli utenti del computer\"
  !define MULTIUSER_INSTALLMODEPAGE_TEXT_CURRENTUSER \"Solo per me\"
  !include MultiUser.nsh
  !include FileFunc.nsh
  DetailsButtonText \"Dettagli\"
  @CPACK_PROGRAMMATORE_FIRMA_DISINSTALLATORE@")
# MultiUser's command line brings StrFunc's StrStr; the template's own takes another name.
sostituisci("Call StrStr" "Call CPackStrStr")
sostituisci("Call un.StrStr" "Call un.CPackStrStr")
sostituisci("!macro StrStr un\nFunction \${un}StrStr" "!macro CPackStrStr un\nFunction \${un}CPackStrStr")
sostituisci("!insertmacro StrStr \"\"\n!insertmacro StrStr \"un.\""
            "!insertmacro CPackStrStr \"\"\n!insertmacro CPackStrStr \"un.\"")
sostituisci("@CPACK_NSIS_BRANDING_TEXT_CODE@" "BrandingText \"@CPACK_PROGRAMMATORE_MARCHIO@\"")
sostituisci("  Page custom InstallOptionsPage" "\
  !define MUI_PAGE_HEADER_TEXT \"Componenti di terze parti\"
  !define MUI_PAGE_HEADER_SUBTEXT \"Le librerie che accompagnano il programma e le loro licenze.\"
  !define MUI_LICENSEPAGE_TEXT_TOP \"Ogni componente, la sua licenza e dove si trova il suo codice sorgente:\"
  !define MUI_LICENSEPAGE_TEXT_BOTTOM \"Il testo resta nella cartella del programma, in avvisi-terze-parti.txt.\"
  !define MUI_LICENSEPAGE_BUTTON \"$(^NextBtn)\"
  !insertmacro MUI_PAGE_LICENSE \"@CPACK_PROGRAMMATORE_AVVISI@\"
  !insertmacro MULTIUSER_PAGE_INSTALLMODE
  Page custom InstallOptionsPage")
sostituisci("!insertmacro MUI_HEADER_TEXT \"Install Options\" \"Choose options for installing @CPACK_NSIS_PACKAGE_NAME@\""
            "!insertmacro MUI_HEADER_TEXT \"Collegamenti\" \"Dove trovare @CPACK_NSIS_PACKAGE_NAME@ dopo l'installazione\"")
sostituisci("@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@" "\
@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@
!define MUI_FINISHPAGE_RUN_TEXT \"Avvia Programmatore 59347\"")
# The installation's mode is MultiUser's: the template's own guess from the account goes.
sostituisci_tratto("  ; check to see if /D has been used to change"
                   "  StrCmp \"@CPACK_NSIS_MODIFY_PATH@\" \"ON\" 0 noOptionsPage"
                   "  !insertmacro MULTIUSER_INIT\n")
sostituisci_tratto("Function un.onInit\n" "FunctionEnd"
                   "Function un.onInit\n  !insertmacro MULTIUSER_UNINIT\n")
# The vendor's key goes too once it holds nothing else.
sostituisci("  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\""
            "  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"
  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"")
file(WRITE "${CMAKE_BINARY_DIR}/nsis/NSIS.template.in" "${modello}")

# The options page: the desktop shortcut alone. The template reads fields 2 to 4 for the
# program's folder on PATH, which stays off: they stay, out of sight.
file(WRITE "${CMAKE_BINARY_DIR}/nsis/NSIS.InstallOptions.ini.in" "[Settings]
NumFields=5

[Field 1]
Type=label
Text=Collegamenti al programma, oltre a quello nel menu Start:
Left=0
Right=-1
Top=0
Bottom=20

[Field 2]
Type=radiobutton
Text=
Left=0
Right=0
Top=0
Bottom=0
State=1

[Field 3]
Type=radiobutton
Text=
Left=0
Right=0
Top=0
Bottom=0
State=0

[Field 4]
Type=radiobutton
Text=
Left=0
Right=0
Top=0
Bottom=0
State=0

[Field 5]
Type=CheckBox
Text=Crea un collegamento sul desktop
Left=0
Right=-1
Top=30
Bottom=40
State=0
")
list(APPEND CMAKE_MODULE_PATH "${CMAKE_BINARY_DIR}/nsis")
