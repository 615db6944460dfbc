# Runs the player program in a fresh folder of its own and checks its exit
# code and its log "Ravelrun.log". A project writer, when given, first
# writes its project into the folder.
#   -DRAVELRUN=<program> -DFOLDER=<folder> -DARGUMENTS=<a|b|...>
#   -DEXPECTED_EXIT=<code> [-DEXPECTED_LOG=<regular expression>]
#   [-DFORBIDDEN_LOG=<regular expression>] [-DPROJECT_WRITER=<program>]
string(REPLACE "|" ";" ARGUMENTS "${ARGUMENTS}")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
if(DEFINED PROJECT_WRITER)
  execute_process(COMMAND "${PROJECT_WRITER}" "${FOLDER}" RESULT_VARIABLE written TIMEOUT 60)
  if(NOT written STREQUAL "0")
    message(FATAL_ERROR "${PROJECT_WRITER} ${FOLDER}: exit ${written}")
  endif()
endif()
execute_process(COMMAND "${RAVELRUN}" ${ARGUMENTS}
  WORKING_DIRECTORY "${FOLDER}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
if(NOT result STREQUAL "${EXPECTED_EXIT}")
  message(FATAL_ERROR "ravelrun ${ARGUMENTS}: exit ${result}, expected ${EXPECTED_EXIT}")
endif()
file(READ "${FOLDER}/Ravelrun.log" log)
if(DEFINED EXPECTED_LOG AND NOT log MATCHES "${EXPECTED_LOG}")
  message(FATAL_ERROR "ravelrun ${ARGUMENTS}: the log lacks '${EXPECTED_LOG}':\n${log}")
endif()
if(DEFINED FORBIDDEN_LOG AND log MATCHES "${FORBIDDEN_LOG}")
  message(FATAL_ERROR "ravelrun ${ARGUMENTS}: the log holds '${FORBIDDEN_LOG}':\n${log}")
endif()
