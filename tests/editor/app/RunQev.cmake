# Runs the editor program in a fresh folder of its own that holds the project
# file "demo.qvp", and checks its exit code and its log "QEV.log". "@F@" in
# an argument or in the expected log stands for that folder.
#   -DQEV=<program> -DFOLDER=<folder> -DARGUMENTS=<a|b|...>
#   -DEXPECTED_EXIT=<code> [-DEXPECTED_LOG=<regular expression>]
#   [-DFORBIDDEN_LOG=<regular expression>] [-DHOME_FOLDER=<the user's home>]
#   [-DEXPECTED_OUTPUT=<regular expression>] [-DEXPECTED_ERRORS=<regular expression>]
# [-DPROJECT_WRITER=<program>] first writes its project into the folder;
# [-DPLUGIN=<library> -DPLUGIN_FOLDER=<folder>] puts a plug-in into that
# folder of it.
# Without an expected output, standard output must equal the log; without
# expected errors, standard error is not looked at.
string(REPLACE "|" ";" ARGUMENTS "${ARGUMENTS}")
string(REPLACE "@F@" "${FOLDER}" ARGUMENTS "${ARGUMENTS}")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}" "${FOLDER}/out")
file(WRITE "${FOLDER}/demo.qvp" "<project/>\n")
if(DEFINED PROJECT_WRITER)
  execute_process(COMMAND "${PROJECT_WRITER}" "${FOLDER}" RESULT_VARIABLE written OUTPUT_QUIET ERROR_QUIET TIMEOUT 60)
  if(NOT written STREQUAL "0")
    message(FATAL_ERROR "${PROJECT_WRITER} ${FOLDER}: exit ${written}")
  endif()
endif()
if(DEFINED PLUGIN)
  file(COPY "${PLUGIN}" DESTINATION "${FOLDER}/${PLUGIN_FOLDER}")
endif()
if(DEFINED HOME_FOLDER)
  string(REPLACE "@F@" "${FOLDER}" HOME_FOLDER "${HOME_FOLDER}")
  set(ENV{HOME} "${HOME_FOLDER}")
endif()
execute_process(COMMAND "${QEV}" ${ARGUMENTS}
  WORKING_DIRECTORY "${FOLDER}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
if(NOT result STREQUAL "${EXPECTED_EXIT}")
  message(FATAL_ERROR "qev ${ARGUMENTS}: exit ${result}, expected ${EXPECTED_EXIT}\n${output}")
endif()
file(READ "${FOLDER}/QEV.log" log)
if(DEFINED EXPECTED_LOG)
  string(REPLACE "@F@" "${FOLDER}" EXPECTED_LOG "${EXPECTED_LOG}")
  if(NOT log MATCHES "${EXPECTED_LOG}")
    message(FATAL_ERROR "qev ${ARGUMENTS}: the log lacks '${EXPECTED_LOG}':\n${log}")
  endif()
endif()
if(DEFINED FORBIDDEN_LOG AND log MATCHES "${FORBIDDEN_LOG}")
  message(FATAL_ERROR "qev ${ARGUMENTS}: the log holds '${FORBIDDEN_LOG}':\n${log}")
endif()
if(DEFINED EXPECTED_ERRORS)
  string(REPLACE "@F@" "${FOLDER}" EXPECTED_ERRORS "${EXPECTED_ERRORS}")
  if(NOT errors MATCHES "${EXPECTED_ERRORS}")
    message(FATAL_ERROR "qev ${ARGUMENTS}: standard error lacks '${EXPECTED_ERRORS}':\n${errors}")
  endif()
endif()
if(DEFINED EXPECTED_OUTPUT)
  if(NOT output MATCHES "${EXPECTED_OUTPUT}")
    message(FATAL_ERROR "qev ${ARGUMENTS}: standard output lacks '${EXPECTED_OUTPUT}':\n${output}")
  endif()
# The log lines reach standard output as well.
elseif(NOT output STREQUAL log)
  message(FATAL_ERROR "qev ${ARGUMENTS}: standard output differs from the log:\n${output}\n--\n${log}")
endif()
