# SDL 1.2 with SDL_image and SDL_mixer, as the one target `sdl`.
find_path(SDL_INCLUDE_DIR SDL_getenv.h PATH_SUFFIXES SDL REQUIRED)
find_library(SDL_LIBRARY SDL REQUIRED)
find_library(SDL_IMAGE_LIBRARY SDL_image REQUIRED)
find_library(SDL_MIXER_LIBRARY SDL_mixer REQUIRED)

add_library(sdl INTERFACE)
target_include_directories(sdl SYSTEM INTERFACE ${SDL_INCLUDE_DIR})
target_link_libraries(sdl INTERFACE ${SDL_LIBRARY} ${SDL_IMAGE_LIBRARY} ${SDL_MIXER_LIBRARY})
