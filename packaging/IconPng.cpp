// Renders the desktop icon's PNG sizes from its SVG with the SDL_image the game draws with:
//   bellacove-icon-png ICON.svg OUT.png SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUT.png SIZE\n", argv[0]);
        return 2;
    }
    int size = std::atoi(argv[3]);
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "%s: size %s is not 1 to 4096\n", argv[0], argv[3]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
    if (in) SDL_RWclose(in);
    bool ok = icon && IMG_SavePNG(icon, argv[2]) == 0;
    if (!ok) std::fprintf(stderr, "%s: cannot render %s: %s\n", argv[0], argv[1], SDL_GetError());
    if (icon) SDL_FreeSurface(icon);
    return ok ? 0 : 1;
}
