# Helpers that keep each module's CMakeLists.txt to a line or two.
#
#   quarn_module(<name> LAYER <layer> [DEPS ...] [PRIVATE_DEPS ...])
#       one static library of the *.cpp files of the current folder, linked
#       with the modules it declares (see below)
#   quarn_test(<name> SOURCES ... [DEPS ...] [DISPLAY] [DATA] [SERIAL])
#       a GoogleTest executable whose cases CTest runs; DISPLAY marks the
#       ones that open a real window (they run under Xvfb), DATA the ones
#       that read the built data folder, SERIAL the ones that run alone

set(QUARN_OUTPUT_DIR ${PROJECT_BINARY_DIR}/bin)
file(MAKE_DIRECTORY ${QUARN_OUTPUT_DIR})

add_library(quarn_warnings INTERFACE)
target_compile_options(quarn_warnings INTERFACE -Wall -Wextra -Werror -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false overlaps in std::string's inlined copies at -O3.
  target_compile_options(quarn_warnings INTERFACE -Wno-restrict)
endif()

if(QUARN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Modules that use each other, allowed on purpose. Every other dependency points
# one way only; a module that reaches back into one that uses it fails the
# configure step unless both sit in one group here. Each group is a list of
# module names or regular expressions over them.
#   - The framework's stages and windows hold display objects, while display
#     objects fill the application's interfaces (Updateable, Drawable,
#     Resource), fire its events and read its screen and random generator.
#     Untying them would move those base pieces, which most modules include,
#     into a module of their own.
set(QUARN_MODULE_CYCLES
    "framework_app|framework_display")

# quarn_module(<name> LAYER <layer> [DEPS ...] [PRIVATE_DEPS ...])
#   A static library of the *.cpp files of the current folder (an interface
#   library when there are none). DEPS are the modules (or other targets) its
#   headers use, PRIVATE_DEPS the ones only its sources use. The build checks
#   that every project header a module includes belongs to itself or to one of
#   the modules it declares.
function(quarn_module name)
  cmake_parse_arguments(M "" "LAYER" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT M_LAYER)
    message(FATAL_ERROR "quarn_module(${name}) needs a LAYER")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS} quarn_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS} ${M_PRIVATE_DEPS})
  endif()
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY QUARN_MODULES ${name})
  set_property(GLOBAL APPEND PROPERTY QUARN_LAYER_MODULES_${M_LAYER} ${name})
  set_property(GLOBAL PROPERTY QUARN_MODULE_DIR_${name} ${dir})
  set_property(GLOBAL PROPERTY QUARN_MODULE_FILES_${name} ${srcs} ${headers})
  set_property(GLOBAL PROPERTY QUARN_MODULE_DEPS_${name} ${M_DEPS} ${M_PRIVATE_DEPS})
endfunction()

# Adds every <dir>/<module>/CMakeLists.txt (none is fine).
function(quarn_add_module_dirs dir)
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(d ${l} DIRECTORY)
    add_subdirectory(${d})
  endforeach()
endfunction()

# Adds every CMakeLists.txt below <dir> whose parent folder has none.
function(quarn_add_subdirs dir)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${PROJECT_SOURCE_DIR}/${dir})
  else()
    quarn_add_module_dirs(${dir})
  endif()
endfunction()

# True in <out> when <a> and <b> sit in one group of QUARN_MODULE_CYCLES.
function(quarn_cycle_allowed out a b)
  set(${out} FALSE PARENT_SCOPE)
  foreach(group ${QUARN_MODULE_CYCLES})
    string(REPLACE "|" ";" members "${group}")
    set(found_a FALSE)
    set(found_b FALSE)
    foreach(m ${members})
      if(a MATCHES "^(${m})$")
        set(found_a TRUE)
      endif()
      if(b MATCHES "^(${m})$")
        set(found_b TRUE)
      endif()
    endforeach()
    if(found_a AND found_b)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The modules reachable from the given ones over declared dependencies.
function(quarn_reachable out)
  get_property(mods GLOBAL PROPERTY QUARN_MODULES)
  set(seen)
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo d)
    if(d IN_LIST seen OR NOT d IN_LIST mods)
      continue()
    endif()
    list(APPEND seen ${d})
    get_property(next GLOBAL PROPERTY QUARN_MODULE_DEPS_${d})
    list(APPEND todo ${next})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Fails when a declared dependency leads back to the module that declares it,
# outside the allowed groups.
function(quarn_check_module_cycles)
  get_property(mods GLOBAL PROPERTY QUARN_MODULES)
  foreach(m ${mods})
    get_property(deps GLOBAL PROPERTY QUARN_MODULE_DEPS_${m})
    foreach(d ${deps})
      if(NOT d IN_LIST mods OR d STREQUAL m)
        continue()
      endif()
      quarn_reachable(back ${d})
      if(m IN_LIST back)
        quarn_cycle_allowed(ok ${m} ${d})
        if(NOT ok)
          message(FATAL_ERROR "modules ${m} and ${d} depend on each other; "
                              "untangle them or list them in QUARN_MODULE_CYCLES")
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# Per module, a build step that fails when one of its files includes a
# project header of a module it did not declare.
function(quarn_add_include_checks)
  get_property(mods GLOBAL PROPERTY QUARN_MODULES)
  set(dir_map)
  foreach(m ${mods})
    get_property(dir GLOBAL PROPERTY QUARN_MODULE_DIR_${m})
    list(APPEND dir_map "${dir}=${m}")
  endforeach()
  list(APPEND dir_map "platform=platform")
  string(REPLACE ";" "," dir_map "${dir_map}")
  add_custom_target(quarn_include_checks)
  foreach(m ${mods})
    get_property(files GLOBAL PROPERTY QUARN_MODULE_FILES_${m})
    get_property(deps GLOBAL PROPERTY QUARN_MODULE_DEPS_${m})
    if(NOT files)
      continue()
    endif()
    string(REPLACE ";" "," deps_arg "${m};${deps}")
    string(REPLACE ";" "," files_arg "${files}")
    set(stamp ${PROJECT_BINARY_DIR}/include_checks/${m}.stamp)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DMODULE=${m} -DFILES=${files_arg} -DALLOWED=${deps_arg}
              -DDIRS=${dir_map} -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp}
              -P ${PROJECT_SOURCE_DIR}/cmake/CheckModuleIncludes.cmake
      DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckModuleIncludes.cmake
      COMMENT "Checking the includes of ${m}"
      VERBATIM)
    add_custom_target(${m}_includes DEPENDS ${stamp})
    add_dependencies(${m} ${m}_includes)
    add_dependencies(quarn_include_checks ${m}_includes)
  endforeach()
endfunction()

# The layers (framework, game, screens) as interface libraries of their
# modules, quarn_app as all of them; checks the modules' declarations.
function(quarn_finish_layers)
  add_library(quarn_app INTERFACE)
  foreach(layer framework game screens)
    get_property(mods GLOBAL PROPERTY QUARN_LAYER_MODULES_${layer})
    add_library(${layer} INTERFACE)
    target_link_libraries(${layer} INTERFACE ${mods} platform)
    target_link_libraries(quarn_app INTERFACE ${layer})
  endforeach()
  target_link_libraries(quarn_app INTERFACE platform)
  quarn_check_module_cycles()
  quarn_add_include_checks()
endfunction()

function(quarn_test name)
  # DISPLAY: needs the X display. SERIAL: drives the display's focus and keys, so
  # no other test may run beside it. DATA: reads the built data folder.
  cmake_parse_arguments(T "DISPLAY;DATA;SERIAL" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} quarn_test_support GTest::gtest GTest::gmock quarn_warnings)
  target_compile_definitions(${name} PRIVATE QUARN_BUILD_DIR="${PROJECT_BINARY_DIR}"
                                             QUARN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(T_DISPLAY)
    set(label display)
  else()
    set(label headless)
  endif()
  set(env)
  if(T_DISPLAY AND QUARN_SANITIZE)
    # LeakSanitizer's stop-the-world check at exit crashes while Mesa's shader-cache
    # threads wind down: run without the cache.
    set(env ENVIRONMENT MESA_SHADER_CACHE_DISABLE=true)
  endif()
  if(T_DATA AND TARGET quarn_data)
    # Reads the images and fonts of the built data folder.
    add_dependencies(${name} quarn_data)
  endif()
  set(serial)
  if(T_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} ${env} ${serial} DISCOVERY_TIMEOUT 120)
endfunction()

# Fuzz targets (clang only): built with libFuzzer, collected under build/fuzz/.
if(QUARN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUARN_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(quarn_fuzzers)
endif()

function(quarn_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT QUARN_FUZZ)
    return()
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_DEPS} quarn_warnings)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  add_dependencies(quarn_fuzzers ${name})
endfunction()

# quarn_fuzz_seeds(<fuzzer> SOURCES ... [DEPS ...] OUTPUT <file>)
#   A program that the build runs once to write the fuzzer's seeds into
#   fuzz-seeds/<fuzzer>/; OUTPUT names one of the files it writes there.
function(quarn_fuzz_seeds fuzzer)
  cmake_parse_arguments(S "" "OUTPUT" "SOURCES;DEPS" ${ARGN})
  if(NOT QUARN_FUZZ)
    return()
  endif()
  set(writer ${fuzzer}_seed_writer)
  add_executable(${writer} ${S_SOURCES})
  target_include_directories(${writer} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${writer} PRIVATE ${S_DEPS} quarn_warnings)
  set(seed_dir ${PROJECT_BINARY_DIR}/fuzz-seeds/${fuzzer})
  add_custom_command(OUTPUT ${seed_dir}/${S_OUTPUT}
    COMMAND ${writer} ${seed_dir}
    DEPENDS ${writer}
    COMMENT "Seeds of ${fuzzer}")
  add_custom_target(${fuzzer}_seeds DEPENDS ${seed_dir}/${S_OUTPUT})
  add_dependencies(quarn_fuzzers ${fuzzer}_seeds)
endfunction()
