// A small program for trying the real hosts: it lists the keys it is given, and obeys a few.

#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/sound.h"

using namespace platform;

int main() {
    return run_program([] {
        set_screen_mode(graphics_mode);
        set_view_port({0, 175, 319, 300}, Colour::Red);
        print_line("ready");
        for (Key key = await_key(); key != Key{'q'}; key = await_key()) {
            if (key == Key{'!'}) std::abort();
            if (key == Key{'w'}) {
                print_text("waiting");
                wait_seconds(3600);
            }
            if (key == Key{'b'}) beep();
            if (key == Key{'l'}) move_cursor(25, 1);
            const std::string name = (key.extended ? "x" : "") + std::to_string(key.code) + ' ';
            std::fputs(name.c_str(), stderr);
            print_text(name);
        }
    });
}
