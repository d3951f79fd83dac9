/*
 * Turns a screen page into one character for each cell. A text page is converted cell by cell. A
 * graphics page takes three passes: survey_cell sums up the pixels of a cell as a background and
 * strokes by colour, drop_crowded_frames erases whole figures from those surveys, and art_of picks
 * the character. The second pass has to wait for all the surveys, since a frame runs through many
 * cells.
 */
#include "platform/host/cell_art.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/host/charset.h"
#include "platform/host/font.h"

namespace platform::host {
namespace {

constexpr int colour_count = 16;

/// The edges of a cell that a rule crosses.
enum Edge : std::uint8_t { Up = 1, Down = 2, Left = 4, Right = 8 };
// The index is a sum of Edge bits, so the order matters: Down and Right make 10, which gives ┌.
constexpr std::u32string_view box_glyphs = U" │││─┘┐┤─└┌├─┴┬┼";

struct Crossing {
    Edge edge;
    int dx;
    int dy;
};
constexpr Crossing crossings[] = {{Up, 0, -1}, {Down, 0, 1}, {Left, -1, 0}, {Right, 1, 0}};

constexpr char32_t no_dots = 0x2800;
constexpr std::uint8_t braille_dots[4][2] = {{1, 8}, {2, 16}, {4, 32}, {64, 128}};

/// What the lines of one colour do in one cell.
struct Strokes {
    std::uint8_t edges = 0;
    std::uint8_t dots = 0;
    bool has_curve = false;
};

struct CellSurvey {
    int background = 0;
    std::array<Strokes, colour_count> strokes{};
};

bool is_pixel(const Page& page, int x, int y, Pixel pixel) {
    return x >= 0 && x < screen_width && y >= 0 && y < screen_height && page.pixel(x, y) == pixel;
}

void add_stroke(Strokes& strokes, const Page& page, int x, int y) {
    const Pixel pixel = page.pixel(x, y);
    strokes.dots |=
        braille_dots[y % cell_height * 4 / cell_height][x % cell_width * 2 / cell_width];
    if (stroke_of(pixel) == Stroke::Curve) {
        strokes.has_curve = true;
        return;
    }
    // A rule gets an edge only where the neighbouring cell goes on with the same pixel value, so
    // edges come in pairs: Right here means Left next door.
    for (const auto [edge, dx, dy] : crossings) {
        const bool leaves_cell =
            (x + dx) / cell_width != x / cell_width || (y + dy) / cell_height != y / cell_height;
        if (leaves_cell && is_pixel(page, x + dx, y + dy, pixel)) strokes.edges |= edge;
    }
}

CellSurvey survey_cell(const Page& page, int index) {
    const int left = index % screen_columns * cell_width;
    const int top = index / screen_columns * cell_height;
    const Glyph& glyph = glyph_of(page.cells[index].character);
    CellSurvey survey;
    // The fill nearest to the centre, not the largest one, so that a panel keeps its corners.
    int nearest = cell_width + cell_height;
    for (int y = 0; y < cell_height; ++y) {
        for (int x = 0; x < cell_width; ++x) {
            const Pixel pixel = page.pixel(left + x, top + y);
            const int distance = std::abs(x - cell_width / 2) + std::abs(y - cell_height / 2);
            // Ink of the readable character is passed over, or the letter's own colour could
            // become the background behind it. If no pixel qualifies, the background stays 0.
            if (stroke_of(pixel) != Stroke::None) {
                add_stroke(survey.strokes[colour_of(pixel)], page, left + x, top + y);
            } else if (distance < nearest && !has_ink(glyph, x, y)) {
                nearest = distance;
                survey.background = colour_of(pixel);
            }
        }
    }
    return survey;
}

/// The cells that the rules of one colour join to this one, which are marked as seen.
std::vector<int> trace_figure(const std::vector<CellSurvey>& cells, int colour, int start,
                              std::vector<bool>& seen) {
    std::vector<int> figure{start};
    seen[start] = true;
    // The figure grows while it is walked, hence the index. A step cannot leave the screen,
    // because add_stroke sets an edge only towards a pixel on it.
    for (std::size_t next = 0; next < figure.size(); ++next) {
        for (const auto [edge, dx, dy] : crossings) {
            const int beside = figure[next] + dy * screen_columns + dx;
            if ((cells[figure[next]].strokes[colour].edges & edge) == 0 || seen[beside]) continue;
            seen[beside] = true;
            figure.push_back(beside);
        }
    }
    return figure;
}

/// Nested frames lie closer together than cells do. Where two would run through the same cells,
/// the dimmer one is left out whole, which looks better than the two in pieces.
void drop_crowded_frames(std::vector<CellSurvey>& cells) {
    constexpr int most_shared_cells = 3;
    std::vector<std::uint8_t> taken(cell_count);
    for (int colour = colour_count - 1; colour >= 0; --colour) {
        std::vector<bool> seen(cell_count);
        for (int start = 0; start < cell_count; ++start) {
            if (seen[start] || cells[start].strokes[colour].edges == 0) continue;
            const std::vector<int> figure = trace_figure(cells, colour, start, seen);
            // Only the same edge counts as shared: a level rule (12) crossing an upright one (3)
            // has no bit in common.
            const auto shared = std::ranges::count_if(figure, [&](int index) {
                return (taken[index] & cells[index].strokes[colour].edges) != 0;
            });
            for (const int index : figure) {
                Strokes& strokes = cells[index].strokes[colour];
                // Clearing before the next line keeps a dropped figure from claiming edges against
                // the colours still to come.
                if (shared > most_shared_cells) strokes = {};
                taken[index] |= strokes.edges;
            }
        }
    }
}

ArtCell art_of(Cell cell, const CellSurvey& survey) {
    const char32_t letter = unicode_of(cell.character);
    if (letter != ' ') return {letter, cell.foreground(), survey.background};
    for (int colour = colour_count - 1; colour >= 0; --colour) {
        const Strokes& strokes = survey.strokes[colour];
        // Both kinds of stroke set a dot, so no dots means that this colour has nothing to show
        // here.
        if (strokes.dots == 0) continue;
        // One curve pixel puts the whole cell in dots, as does a rule that reaches no neighbour.
        const bool as_box = strokes.edges != 0 && !strokes.has_curve;
        return {as_box ? box_glyphs[strokes.edges] : no_dots + strokes.dots, colour,
                survey.background};
    }
    return {.background = survey.background};
}

}  // namespace

CellArt to_cell_art(const Page& page) {
    CellArt art;
    if (!page.is_graphics()) {
        std::ranges::transform(page.cells, art.begin(), [](Cell cell) {
            return ArtCell{unicode_of(cell.character), cell.foreground(), cell.background(),
                           cell.blinks()};
        });
        return art;
    }
    std::vector<CellSurvey> surveys(cell_count);
    for (int index = 0; index < cell_count; ++index)
        surveys[index] = survey_cell(page, index);
    drop_crowded_frames(surveys);
    std::ranges::transform(page.cells, surveys, art.begin(), art_of);
    return art;
}

}  // namespace platform::host
