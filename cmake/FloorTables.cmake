# The floor file compiled into the game: the tool floordata (tools/floordata) turns
# data/floors.txt into the source of the read-only floor tables, which joins the game
# library.
set(floors_txt ${CMAKE_SOURCE_DIR}/data/floors.txt)
set(floor_tables ${CMAKE_BINARY_DIR}/generated/dungeon/floor_tables.cpp)
add_custom_command(OUTPUT ${floor_tables}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/dungeon
  COMMAND floordata ${floors_txt} ${floor_tables}
  DEPENDS floordata ${floors_txt}
  COMMENT "Compiling the floors from data/floors.txt"
  VERBATIM)
target_sources(morvane2_game PRIVATE ${floor_tables})
