# Fails when a file of MODULE includes a project header of a module that is
# neither MODULE nor in ALLOWED. Run by the build (see quarn_add_include_checks).
#   FILES    the module's sources and headers, comma-separated
#   ALLOWED  the module itself and its declared dependencies
#   DIRS     folder=module pairs of every module
#   ROOT     the source tree; STAMP the file to touch on success
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" files "${FILES}")
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" dirs "${DIRS}")
set(errors)
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inc "${line}")
    get_filename_component(inc_dir ${inc} DIRECTORY)
    set(owner)
    foreach(pair ${dirs})
      string(REPLACE "=" ";" kv ${pair})
      list(GET kv 0 d)
      list(GET kv 1 m)
      # platform/ and its backend folders are one module.
      if(inc_dir STREQUAL d OR (m STREQUAL "platform" AND inc_dir MATCHES "^platform/"))
        set(owner ${m})
      endif()
    endforeach()
    if(owner AND NOT owner IN_LIST allowed)
      file(RELATIVE_PATH rel ${ROOT} ${f})
      list(APPEND errors "  ${rel} includes ${inc} (module ${owner})")
    endif()
  endforeach()
endforeach()
if(errors)
  string(REPLACE ";" "\n" errors "${errors}")
  message(FATAL_ERROR "${MODULE} uses modules it does not declare:\n${errors}")
endif()
file(WRITE ${STAMP} "")
