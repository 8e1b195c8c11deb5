# Fills assets/ beside the programs: `asset-files` copies what ships as it is, `art` bakes the pictures, and
# `assets` is both.
set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(asset_folder ${PROJECT_BINARY_DIR}/assets)

find_file(ZIVREL_FONT NotoSansCJK-Bold.ttc REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES opentype/noto noto-cjk google-noto-cjk google-noto-sans-cjk-fonts
  DOC "The game's font, from fonts-noto-cjk")

function(zivrel_copy_asset source name)
  add_custom_command(OUTPUT ${asset_folder}/${name} DEPENDS ${source} COMMENT "Copying ${name}" VERBATIM
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${asset_folder}/${name})
  set(asset_copies ${asset_copies} ${asset_folder}/${name} PARENT_SCOPE)
endfunction()

file(GLOB plain_assets CONFIGURE_DEPENDS
  ${asset_sources}/tables/db_*
  ${asset_sources}/grounds/*.tmx
  ${asset_sources}/particles/*.plist
  ${asset_sources}/sound/*.mp3)
foreach(source ${plain_assets})
  cmake_path(GET source FILENAME name)
  zivrel_copy_asset(${source} ${name})
endforeach()
zivrel_copy_asset(${ZIVREL_FONT} hiraginoW8.ttc)
add_custom_target(asset-files DEPENDS ${asset_copies})

# The baker knows best what is out of date, and is quick to find that nothing is.
add_custom_target(art COMMAND ${PROJECT_SOURCE_DIR}/tools/baker/bake.py --out ${asset_folder}
  COMMENT "Baking the art" VERBATIM)

add_custom_target(assets ALL)
add_dependencies(assets asset-files art)
