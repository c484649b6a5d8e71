# The steps of the asset build. Its target, `assets`, fills share/tessaly beside bin/:
#
#   resources/                   built-in resources, as they stand in assets/resources
#   streaming/Android/Assets/    the bundles under their lower-case names, and the manifest bundle "Assets"
#   fonts/

set(TESSALY_SHARE_DIR ${PROJECT_BINARY_DIR}/share/tessaly)
set(TESSALY_BUNDLE_DIR ${TESSALY_SHARE_DIR}/streaming/Android/Assets)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

add_custom_target(assets ALL)

# tessaly_rasterize(<svg> <png> [<rsvg-convert option>...])
function(tessaly_rasterize svg png)
    get_filename_component(folder ${png} DIRECTORY)
    add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} ${ARGN} --output ${png} ${svg}
        DEPENDS ${svg}
        VERBATIM)
endfunction()

# tessaly_bundle(<name> FOLDER <staged folder> DEPENDS <file>... [NEEDS <bundle>...])
#
# Packs every file below the folder as the bundle <name>, such as "Audio/Clip", and enters it in the manifest with the
# bundles that it NEEDS. DEPENDS names the files or stamps whose rules fill the folder; call this in the directory
# that declares those rules.
function(tessaly_bundle name)
    cmake_parse_arguments(ARG "" "FOLDER" "DEPENDS;NEEDS" ${ARGN})
    string(TOLOWER ${name} name)
    add_custom_command(
        OUTPUT ${TESSALY_BUNDLE_DIR}/${name}
        COMMAND tessaly-pack bundle ${TESSALY_BUNDLE_DIR}/${name} ${ARG_FOLDER}
        DEPENDS tessaly-pack ${ARG_DEPENDS}
        COMMENT "Packing ${name}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER bundle_${name} target)
    add_custom_target(${target} DEPENDS ${TESSALY_BUNDLE_DIR}/${name})
    add_dependencies(assets ${target})

    list(JOIN ARG_NEEDS "," needs)
    set_property(GLOBAL APPEND PROPERTY TESSALY_BUNDLES "${name}=${needs}")
endfunction()
