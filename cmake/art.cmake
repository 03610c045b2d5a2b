# Bakes every folder of sheets under assets/art into atlas pages and one index under
# ${VARDELLE_ASSET_DIR}/Art, copies and measures the fonts, and lists the results in VARDELLE_ART_FILES.

find_program(VARDELLE_TOOL_rsvg-convert rsvg-convert REQUIRED)
find_file(VARDELLE_MAIN_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
find_file(VARDELLE_FALLBACK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)

# The tool shares no code with the engine, so a change there bakes nothing again.
file(GLOB bake_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/bake/art/*.cpp")
add_executable(bake-art ${bake_sources})
target_link_libraries(bake-art PRIVATE fmt::fmt pugixml::pugixml PkgConfig::BAKE)
target_compile_options(bake-art PRIVATE -O2)

# Rendering all sheets takes a minute, so presets and checkouts share the pictures, as they share ccache.
if(IS_DIRECTORY "$ENV{HOME}")
    set(art_cache "$ENV{HOME}/.cache/vardelle-art")
else()
    set(art_cache "${PROJECT_BINARY_DIR}/art-cache")
endif()
set(VARDELLE_ART_CACHE "${art_cache}" CACHE PATH "Where rendered sheets are kept; safe to delete")

set(art_root "${PROJECT_SOURCE_DIR}/assets/art")
file(GLOB_RECURSE all_sheets CONFIGURE_DEPENDS RELATIVE "${art_root}" "${art_root}/*.svg")
list(TRANSFORM all_sheets REPLACE "/[^/]*$" "" OUTPUT_VARIABLE art_folders)
list(REMOVE_DUPLICATES art_folders)

set(index_parts "")
foreach(folder IN LISTS art_folders)
    set(work "${PROJECT_BINARY_DIR}/art/${folder}")
    file(GLOB sheets "${art_root}/${folder}/*.svg")
    set(pictures "")
    foreach(sheet IN LISTS sheets)
        get_filename_component(name "${sheet}" NAME_WLE)
        add_custom_command(
            OUTPUT "${work}/${name}.png"
            COMMAND bake-art render "${sheet}" "${work}/${name}.png" "${work}/${name}.d" "${VARDELLE_ART_CACHE}"
            DEPENDS bake-art "${sheet}"
            DEPFILE "${work}/${name}.d"
            COMMENT "Rendering ${folder}/${name}.svg"
            VERBATIM)
        list(APPEND pictures "${work}/${name}.png")
    endforeach()
    add_custom_command(
        OUTPUT "${work}/part.index"
        COMMAND bake-art pack "${work}" "${VARDELLE_ASSET_DIR}" "Art/${folder}" ${sheets}
        DEPENDS bake-art ${pictures}
        COMMENT "Packing Art/${folder}"
        VERBATIM)
    list(APPEND index_parts "${work}/part.index")
endforeach()

set(sprite_index "${VARDELLE_ASSET_DIR}/Art/sprites.index")
add_custom_command(
    OUTPUT "${sprite_index}"
    COMMAND bake-art join "${sprite_index}" ${index_parts}
    DEPENDS bake-art ${index_parts}
    COMMENT "Indexing the sprites"
    VERBATIM)

set(fonts "${VARDELLE_ASSET_DIR}/Fonts")
set(font_files "${fonts}/main.otf" "${fonts}/fallback.ttc" "${fonts}/metrics.index")
add_custom_command(
    OUTPUT ${font_files}
    COMMAND "${CMAKE_COMMAND}" -E copy "${VARDELLE_MAIN_FONT}" "${fonts}/main.otf"
    COMMAND "${CMAKE_COMMAND}" -E copy "${VARDELLE_FALLBACK_FONT}" "${fonts}/fallback.ttc"
    COMMAND bake-art metrics ${font_files}
    DEPENDS bake-art "${VARDELLE_MAIN_FONT}" "${VARDELLE_FALLBACK_FONT}"
    COMMENT "Copying and measuring the fonts"
    VERBATIM)

set(VARDELLE_ART_FILES "${sprite_index}" ${font_files})
