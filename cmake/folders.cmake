# Game folders are globbed so that adding a file never means editing a shared list.
set(HARROWICK_GAME_FOLDERS core text battle bullets fights overworld frontend)

function(harrowick_game_library)
  set(sources "")
  foreach(folder IN LISTS HARROWICK_GAME_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(harrowick_game STATIC ${sources})
  target_include_directories(harrowick_game PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(harrowick_game PUBLIC harrowick_runtime PkgConfig::IMGUI PRIVATE harrowick_warnings)
  harrowick_precompile(harrowick_game)
endfunction()

# The game runs from a folder that holds Music/ and the assets.
set(HARROWICK_RUN_DIR ${CMAKE_BINARY_DIR}/run)
function(harrowick_lay_out_run_folder target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HARROWICK_RUN_DIR})
  if(TARGET harrowick_assets)
    add_dependencies(${target} harrowick_assets)
  endif()
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt.
function(harrowick_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
