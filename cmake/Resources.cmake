# Lays out <build>/res, where the client looks for its resources: the files of res/, the font and the tables.
set(RESOURCE_DIR ${CMAKE_BINARY_DIR}/res)
set(TABLE_DIR ${RESOURCE_DIR}/ui/config)

function(add_resource source path)
  add_custom_command(OUTPUT ${RESOURCE_DIR}/${path} DEPENDS ${source}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${RESOURCE_DIR}/${path} VERBATIM)
  target_sources(resources PRIVATE ${RESOURCE_DIR}/${path})
endfunction()

add_custom_target(resources ALL)
file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/res ${PROJECT_SOURCE_DIR}/res/*)
foreach(path IN LISTS paths)
  add_resource(${PROJECT_SOURCE_DIR}/res/${path} ${path})
endforeach()

find_file(DEFAULT_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
add_resource(${DEFAULT_FONT} fonts/default.TTF)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/tables.stamp DEPENDS export_tables
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TABLE_DIR}
  COMMAND export_tables ${TABLE_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/tables.stamp
  COMMENT "Exporting the tables" VERBATIM)
add_custom_target(tables ALL DEPENDS ${CMAKE_BINARY_DIR}/tables.stamp)
