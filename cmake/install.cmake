# `cmake --install` gives a game that needs nothing of the source tree. The folders are fixed, since the
# program finds its assets in ../share/vardelle.

set(icon "${PROJECT_BINARY_DIR}/vardelle.png")
add_custom_command(
    OUTPUT "${icon}"
    COMMAND rsvg-convert --width 256 --height 256 --output "${icon}" "${PROJECT_SOURCE_DIR}/assets/art/ui/app_icon.svg"
    DEPENDS "${PROJECT_SOURCE_DIR}/assets/art/ui/app_icon.svg"
    COMMENT "Rendering the desktop icon"
    VERBATIM)
add_custom_target(vardelle-icon DEPENDS "${icon}")
add_dependencies(vardelle vardelle-icon)

install(TARGETS vardelle DESTINATION bin)
install(DIRECTORY "${VARDELLE_ASSET_DIR}" DESTINATION share)
install(CODE "set(entry_template [[${PROJECT_SOURCE_DIR}/packaging/vardelle.desktop.in]])
set(entry_file [[${PROJECT_BINARY_DIR}/vardelle.desktop]])")
install(SCRIPT cmake/desktop_entry.cmake)
install(FILES "${icon}" DESTINATION share/icons/hicolor/256x256/apps)

# The fonts are shipped as they are, and the music was played on the soundfont.
foreach(package IN ITEMS fonts-dosis fonts-wqy-microhei fluidr3mono-gm-soundfont)
    install(FILES "/usr/share/doc/${package}/copyright" DESTINATION share/doc/vardelle/licences RENAME "${package}.txt")
endforeach()
