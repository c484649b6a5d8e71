# tessaly_library(<name> <folder> [EXCEPT <regex>] [PUBLIC <library>...] [PRIVATE <library>...])
#
# A static library of every source below <folder>, less those whose path matches EXCEPT. Its users find its headers
# below the current source folder.
function(tessaly_library name folder)
    tessaly_add_library(${name} ${folder} ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# tessaly_floor(<name> <folder> [EXCEPT <regex>] [PUBLIC <library>...] [PRIVATE <library>...])
#
# The floor <name>: the same library of the sources below src/<folder>, but it publishes that folder alone. A source
# finds the headers of its own floor and of the floors that it links, each as "<folder>/...", and no others: an
# include that climbs a floor is no such file.
function(tessaly_floor name folder)
    tessaly_add_library(${name} ${folder} ${ARGN})
    tessaly_publish(${name} ${folder})
endfunction()

function(tessaly_add_library name folder)
    cmake_parse_arguments(ARG "" "EXCEPT" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# tessaly_publish(<target> <path>)
#
# Lets the users of <target> include the file or the folder src/<path> as "<path>", and nothing else of src/. The
# path is linked into a folder of the target's own in the build tree.
function(tessaly_publish target path)
    set(published ${PROJECT_BINARY_DIR}/floors/${target})
    # A link that an earlier configuration left would still publish its path. Removing one leaves what it points to.
    file(REMOVE_RECURSE ${published})
    get_filename_component(parent ${published}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${path} ${published}/${path} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${published})
endfunction()

# tessaly_module(<name> <source>...)
#
# The script module <name>.so. It links to none of our libraries: a second copy would have a kernel and a stage of its
# own. It finds them in the program that loads it, which is also why its symbols must stay visible.
function(tessaly_module name)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/modules)
    # A module calls the floors up to `ui` in the program, and finds no header of a higher one.
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:ui,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    # Or a module's new version would share the inline variables of the one loaded before it.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
endfunction()

# tessaly_host_modules(<program>)
#
# Lets the program load script modules: it exports its symbols, and holds the whole of the floors up to `ui`, also what
# it does not call itself.
function(tessaly_host_modules program)
    set(floors base,crypto,http,engine,ease,tween,skeleton,toolkit,framework,ui)
    set_target_properties(${program} PROPERTIES ENABLE_EXPORTS ON LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${floors}")
endfunction()
