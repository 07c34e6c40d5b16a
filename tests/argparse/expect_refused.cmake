# Compiles one case of declaration_refused.cpp and expects the compiler to
# stop with a message that names the fault (the function named for it, which
# clang shows and GCC's sentence ends with) and the argument or command at
# fault (clang shows it as a string in its notes, GCC in its sentence).
#
#   cmake -DCOMPILER=... -DSOURCE=... -DINCLUDE=... -DCASE=N -DFAULT=name -DNAMED=word
#         -P expect_refused.cmake

execute_process(
  COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${INCLUDE} -DVESK_REFUSED_CASE=${CASE} ${SOURCE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "case ${CASE} compiled; it must not")
endif()
string(FIND "${out}" "${FAULT}" fault_at)
# GCC shows the sentence with its quotes escaped: \'word\'.
string(FIND "${out}" "\\'${NAMED}\\'" gcc_named_at)
string(FIND "${out}" "\"${NAMED}\"" clang_named_at)
if(fault_at EQUAL -1 OR (gcc_named_at EQUAL -1 AND clang_named_at EQUAL -1))
  message(FATAL_ERROR "case ${CASE}: the compiler's message does not name `${FAULT}` and "
                      "`${NAMED}`:\n${out}")
endif()
