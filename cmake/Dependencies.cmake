# Every third-party package the project links, found once for all targets.
# The Debian names are in scripts/debian-packages.txt.
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# Module mode on purpose: Bullet's own CONFIG package gives relative paths.
find_package(Bullet MODULE REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(date CONFIG REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)

add_library(glacemut_bullet INTERFACE)
target_include_directories(glacemut_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(glacemut_bullet INTERFACE ${BULLET_LIBRARIES})

# stb: libstb.so already holds the implementations; never define STB_*_IMPLEMENTATION.
add_library(glacemut_stb INTERFACE)
target_include_directories(glacemut_stb SYSTEM INTERFACE /usr/include/stb)
target_link_libraries(glacemut_stb INTERFACE stb)

# tweeny is header-only and lives in /usr/include/tweeny.
add_library(glacemut_tweeny INTERFACE)
target_include_directories(glacemut_tweeny SYSTEM INTERFACE /usr/include/tweeny)
