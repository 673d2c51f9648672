# The data folder: every asset generator writes into ${PROJECT_BINARY_DIR}/assets/
# and registers its target in the global property QUARN_ASSET_TARGETS; the
# target quarn_data mirrors that folder into ${QUARN_OUTPUT_DIR}/data/ (images
# packed under their packed names, .fnt copied, subfolders kept).
#
# The asset lists only exist at build time, so the folder is walked then, on
# every build, by quarn_pack; it rewrites only the files whose bytes changed.

set(QUARN_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
set(QUARN_DATA_DIR ${QUARN_OUTPUT_DIR}/data)
file(MAKE_DIRECTORY ${QUARN_ASSETS_DIR} ${QUARN_DATA_DIR})

function(quarn_add_data_target)
  add_custom_target(quarn_data
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUARN_ASSETS_DIR} ${QUARN_DATA_DIR}
    COMMAND $<TARGET_FILE:quarn_pack> mirror ${QUARN_ASSETS_DIR} ${QUARN_DATA_DIR}
    COMMENT "Packing assets into the data folder"
    VERBATIM)
  add_dependencies(quarn_data quarn_pack)
  # Generators may register after this call; collect them once the whole tree is read.
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL _quarn_data_link_assets)
  install(DIRECTORY ${QUARN_DATA_DIR}/ DESTINATION share/quarn/data)
endfunction()

function(_quarn_data_link_assets)
  get_property(targets GLOBAL PROPERTY QUARN_ASSET_TARGETS)
  if(targets)
    list(REMOVE_DUPLICATES targets)
    add_dependencies(quarn_data ${targets})
  endif()
endfunction()
