# Helpers that keep each module's CMakeLists.txt to a line or two.
#
#   quarn_module(<name> LAYER <layer> [DEPS ...] [PRIVATE_DEPS ...])
#       adds the *.cpp files of the current folder to the layer's library;
#       <name> can then be linked like a library of its own
#   quarn_test(<name> SOURCES ... [DEPS ...] [DISPLAY])
#       a GoogleTest executable whose cases CTest runs; DISPLAY marks the
#       ones that open a real window (they run under Xvfb)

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

function(quarn_module name)
  cmake_parse_arguments(M "" "LAYER" "DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT M_LAYER)
    message(FATAL_ERROR "quarn_module(${name}) needs a LAYER")
  endif()
  # A module contributes its sources to its layer's one library; its own name
  # becomes an alias of that library (see quarn_finish_layers).
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set_property(GLOBAL APPEND PROPERTY QUARN_LAYER_SOURCES_${M_LAYER} ${srcs})
  set_property(GLOBAL APPEND PROPERTY QUARN_LAYER_DEPS_${M_LAYER} ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY QUARN_LAYER_PRIVATE_DEPS_${M_LAYER} ${M_PRIVATE_DEPS})
  set_property(GLOBAL APPEND PROPERTY QUARN_LAYER_MODULES_${M_LAYER} ${name})
  set_property(GLOBAL PROPERTY QUARN_MODULE_LAYER_${name} ${M_LAYER})
endfunction()

# Adds every <dir>/<module>/CMakeLists.txt.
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

# Maps module names onto their layers, dropping the layer itself.
function(quarn_layer_deps out layer)
  set(mapped)
  foreach(dep ${ARGN})
    get_property(dep_layer GLOBAL PROPERTY QUARN_MODULE_LAYER_${dep})
    if(dep_layer)
      if(NOT dep_layer STREQUAL layer)
        list(APPEND mapped ${dep_layer})
      endif()
    else()
      list(APPEND mapped ${dep})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES mapped)
  set(${out} ${mapped} PARENT_SCOPE)
endfunction()

# One static library per layer (framework, game, screens) from its modules'
# sources; quarn_app links them all.
function(quarn_finish_layers)
  add_library(quarn_app INTERFACE)
  foreach(layer framework game screens)
    get_property(srcs GLOBAL PROPERTY QUARN_LAYER_SOURCES_${layer})
    if(NOT srcs)
      continue()
    endif()
    get_property(deps GLOBAL PROPERTY QUARN_LAYER_DEPS_${layer})
    get_property(private_deps GLOBAL PROPERTY QUARN_LAYER_PRIVATE_DEPS_${layer})
    get_property(mods GLOBAL PROPERTY QUARN_LAYER_MODULES_${layer})
    quarn_layer_deps(deps ${layer} ${deps})
    quarn_layer_deps(private_deps ${layer} ${private_deps})
    add_library(${layer} STATIC ${srcs})
    target_include_directories(${layer} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${layer} PUBLIC ${deps} platform PRIVATE quarn_warnings ${private_deps})
    foreach(m ${mods})
      add_library(${m} ALIAS ${layer})
    endforeach()
    target_link_libraries(quarn_app INTERFACE ${layer})
  endforeach()
  target_link_libraries(quarn_app INTERFACE platform)
endfunction()

function(quarn_test name)
  cmake_parse_arguments(T "DISPLAY" "" "SOURCES;DEPS" ${ARGN})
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
  gtest_discover_tests(${name} PROPERTIES LABELS ${label} ${env} DISCOVERY_TIMEOUT 120)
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
