# Run by the installation: writes the desktop entry, whose command is the
# launcher's full path below the prefix being installed to (the package's
# prefix is not the configured one), and installs it.
#   QEV_LAUNCHER   the launcher's path below the prefix
#   QEV_TEMPLATE   the entry's template
#   QEV_WORK       a folder of the build for the written entry
set(launcher "${CMAKE_INSTALL_PREFIX}/${QEV_LAUNCHER}")
if(NOT IS_ABSOLUTE "${launcher}")
  get_filename_component(launcher "${launcher}" ABSOLUTE)
endif()
if(launcher MATCHES "[\n\r\t]")
  message(FATAL_ERROR "The desktop entry cannot name a launcher whose path holds a line end or tab: ${launcher}")
endif()
# The command as an Exec argument: a literal % doubled, and quoted, with its
# reserved characters escaped, when it holds any; then escaped once more as
# the entry's string value.
set(command "${launcher}")
string(REPLACE "%" "%%" command "${command}")
if(command MATCHES "[] \"'\\\\><~|&;$*?#()`[]")
  string(REPLACE "\\" "\\\\" command "${command}")
  string(REPLACE "\"" "\\\"" command "${command}")
  string(REPLACE "`" "\\`" command "${command}")
  string(REPLACE "$" "\\$" command "${command}")
  set(command "\"${command}\"")
  string(REPLACE "\\" "\\\\" command "${command}")
endif()
set(QEV_DESKTOP_EXEC "${command}")
configure_file("${QEV_TEMPLATE}" "${QEV_WORK}/qev.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${QEV_WORK}/qev.desktop")
