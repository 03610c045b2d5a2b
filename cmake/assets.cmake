# Fills VARDELLE_ASSET_DIR: baked art and sound, fonts, and a copy of data/.

include(cmake/art.cmake)
include(cmake/audio.cmake)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/data" "${PROJECT_SOURCE_DIR}/data/*")
foreach(file IN LISTS data_files)
    add_custom_command(
        OUTPUT "${VARDELLE_ASSET_DIR}/${file}"
        COMMAND "${CMAKE_COMMAND}" -E copy "${PROJECT_SOURCE_DIR}/data/${file}" "${VARDELLE_ASSET_DIR}/${file}"
        DEPENDS "${PROJECT_SOURCE_DIR}/data/${file}"
        COMMENT "Copying ${file}"
        VERBATIM)
    list(APPEND VARDELLE_DATA_FILES "${VARDELLE_ASSET_DIR}/${file}")
endforeach()

add_custom_target(vardelle-assets ALL DEPENDS ${VARDELLE_ART_FILES} ${VARDELLE_SOUND_FILES} ${VARDELLE_DATA_FILES})
