# -DORVEL_SANITIZERS=address,undefined or =thread builds everything, the
# framework included, with those sanitizers; reports abort the run.
set(ORVEL_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(ORVEL_SANITIZERS)
    add_compile_options(-fsanitize=${ORVEL_SANITIZERS} -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${ORVEL_SANITIZERS})
endif()
