# programmatore_test(NAME SOURCES ... LIBS ... [LABELS ...] [TIMEOUT seconds])
# A Qt Test executable registered with CTest, run headless. Its settings go to a temporary INI
# store (tests/support/ImpostazioniProva.cpp); the programs it starts keep theirs in a private
# folder of the build (XDG_CONFIG_HOME), so that no test reads or writes the user's settings.
# LABELS pty marks the tests that need pseudo-terminals, which a Windows run leaves out.
function(programmatore_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test impostazioni_prova ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${name}.config;PROGRAMMATORE_IMPOSTAZIONI=;PROGRAMMATORE_DATI=;QT_LOGGING_RULES=qt.qpa.*=false")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()
