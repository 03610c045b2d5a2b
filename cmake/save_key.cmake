# The key that the save file is enciphered with. A save can only be read by a build with the same key.

set(VARDELLE_SAVE_KEY "Vardelle-reef-0f7c2b9e5d1a4638Tb" CACHE STRING "The save file's key: 32 ASCII characters")

string(LENGTH "${VARDELLE_SAVE_KEY}" key_length)
if(NOT key_length EQUAL 32)
    message(FATAL_ERROR "VARDELLE_SAVE_KEY must be 32 characters long, not ${key_length}")
endif()

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/save_key.h" @ONLY
     CONTENT "inline constexpr char kSaveKey[] = R\"key(@VARDELLE_SAVE_KEY@)key\";\n")
set_property(SOURCE "${PROJECT_SOURCE_DIR}/src/shell/player/io_helper.cpp"
             PROPERTY INCLUDE_DIRECTORIES "${PROJECT_BINARY_DIR}/generated")
