# Run by `cmake --install`, with `entry_template` and `entry_file` set: installs the desktop entry with the
# program's path under the prefix given then. The menu's PATH need not hold the install's bin, so the entry
# names the program by its path, quoted as desktop entries quote an argument.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(exec "${prefix}/bin/vardelle")
# Within quotes a backslash escapes these four. The string's own escapes come first, so that backslash is
# written twice, and a backslash in the path four times. % begins a field code.
string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
foreach(special IN ITEMS "\"" "`" "$")
    string(REPLACE "${special}" "\\\\${special}" exec "${exec}")
endforeach()
string(REPLACE "%" "%%" exec "${exec}")
set(exec "\"${exec}\"")

configure_file("${entry_template}" "${entry_file}" @ONLY)
file(INSTALL "${entry_file}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
