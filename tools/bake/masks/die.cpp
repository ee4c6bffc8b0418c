#include "bake/masks/die.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <random>

namespace bake {
namespace {

// Lengths are fractions of a cell's shorter side. The margin, which a knob must not leave, is 0.34 or more.
constexpr double CORNER_WANDER = 0.024;
constexpr double SHOULDER_REACH = 0.175;
constexpr double SHOULDER_DIP = 0.058;
constexpr double NECK_HALF_WIDTH = 0.076;
constexpr double NECK_HEIGHT = 0.012;
constexpr double HEAD_HALF_WIDTH = 0.15;
constexpr double HEAD_CENTRE_HEIGHT = 0.14;
constexpr double HEAD_TOP = 0.262;

/// How steeply an edge leaves its corner, away from the side of its knob.
constexpr double CORNER_SLOPE = 0.2;
/// Knobs mostly alternate, which gives the classic piece: two knobs and two sockets.
constexpr double ODD_KNOB_CHANCE = 0.2;
/// The length of the Bézier handles of a quarter circle of radius 1.
constexpr double ROUND = 0.5523;
constexpr int STEPS_PER_CURVE = 20;

/// The standard distributions differ between libraries; the generator itself does not.
class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    double Between(double low, double high) { return low + (high - low) * generator() / generator.max(); }
    double Around(double middle, double spread) { return Between(middle - spread, middle + spread); }

private:
    std::mt19937 generator;
};

struct Knob {
    /// 1 to the left of the edge's direction, -1 to the right.
    double side;
    /// Along the edge, 0 to 1.
    double place;
    double width;
    double height;
    double lean;
};

/// A point on a chain of Bézier curves, with its two handles.
struct Node {
    Point before;
    Point at;
    Point after;
};

Node SmoothNode(Point at, Point direction, double lengthBefore, double lengthAfter) {
    return {at - direction * lengthBefore, at, at + direction * lengthAfter};
}

Knob RollKnob(Dice& dice, bool usuallyLeft) {
    const bool isOdd = dice.Between(0, 1) < ODD_KNOB_CHANCE;
    const double size = dice.Around(1, 0.07);
    return {.side = usuallyLeft != isOdd ? 1.0 : -1.0,
            .place = dice.Around(0.5, 0.055),
            .width = size * dice.Around(1, 0.06),
            .height = size * dice.Around(1, 0.03),
            .lean = dice.Around(0, 0.12)};
}

/// Shoulder, neck, head, top and down the other side, for a knob that stands upright at the origin.
std::vector<Node> UprightKnob() {
    constexpr Point RIGHT{1, 0};
    constexpr Point UP{0, 1};
    constexpr double CROWN = HEAD_TOP - HEAD_CENTRE_HEIGHT;
    std::vector<Node> nodes{
        SmoothNode({-SHOULDER_REACH, -SHOULDER_DIP}, RIGHT, 0.09, 0.058),
        SmoothNode({-NECK_HALF_WIDTH, NECK_HEIGHT}, UP, 0.044, 0.046),
        SmoothNode({-HEAD_HALF_WIDTH, HEAD_CENTRE_HEIGHT}, UP, 0.07, CROWN * ROUND),
        SmoothNode({0, HEAD_TOP}, RIGHT, HEAD_HALF_WIDTH * ROUND, HEAD_HALF_WIDTH * ROUND),
    };
    constexpr Point MIRROR{-1, 1};
    for (int index = static_cast<int>(nodes.size()) - 2; index >= 0; --index) {
        const auto node = nodes[index];
        nodes.push_back({node.after * MIRROR, node.at * MIRROR, node.before * MIRROR});
    }
    return nodes;
}

Polyline Flatten(const std::vector<Node>& nodes) {
    Polyline points{nodes.front().at};
    for (std::size_t index = 1; index < nodes.size(); ++index) {
        const auto& from = nodes[index - 1];
        const auto& to = nodes[index];
        for (int step = 1; step <= STEPS_PER_CURVE; ++step) {
            const double t = static_cast<double>(step) / STEPS_PER_CURVE;
            const double s = 1 - t;
            points.push_back(s * s * (s * from.at + 3 * t * from.after) +
                             t * t * (3 * s * to.before + t * to.at));
        }
    }
    return points;
}

/// Where one edge of a blade ends and the next begins, and the direction in which the blade passes.
struct Joint {
    Point at;
    Point direction;
};

Polyline KnobbedEdge(const Joint& start, const Joint& end, const Knob& knob, double unit) {
    const auto along = glm::normalize(end.at - start.at);
    const auto outwards = Point(-along.y, along.x) * knob.side;
    const auto foot = glm::mix(start.at, end.at, knob.place);
    const auto place = [&](Point upright) {
        const auto sized = upright * Point(knob.width, knob.height) * unit;
        return foot + along * (sized.x + sized.y * knob.lean) + outwards * sized.y;
    };

    const double handle = 0.11 * unit;
    std::vector<Node> nodes{SmoothNode(start.at, start.direction, 0, handle)};
    for (const auto& node : UprightKnob())
        nodes.push_back({place(node.before), place(node.at), place(node.after)});
    nodes.push_back(SmoothNode(end.at, end.direction, handle, 0));
    return Flatten(nodes);
}

/// One blade runs through a whole line of corners without a kink. `along` is its overall direction.
std::vector<Polyline> InnerBlade(const Polyline& corners, Point along, bool startsLeft, double unit,
                                 Dice& dice) {
    const auto cells = corners.size() - 1;
    std::vector<Knob> knobs;
    while (knobs.size() < cells) knobs.push_back(RollKnob(dice, startsLeft == (knobs.size() % 2 == 0)));

    const auto joint = [&](std::size_t corner) {
        const double arriving = corner > 0 ? knobs[corner - 1].side : 0;
        const double leaving = corner < cells ? -knobs[corner].side : 0;
        const double slope = CORNER_SLOPE * (arriving + leaving) / 2;
        return Joint{corners[corner], glm::normalize(along + Point(-along.y, along.x) * slope)};
    };
    std::vector<Polyline> edges;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        edges.push_back(KnobbedEdge(joint(cell), joint(cell + 1), knobs[cell], unit));
    }
    return edges;
}

/// The edges along each line of corners; the first and the last line are the picture's straight border.
std::vector<std::vector<Polyline>> Blades(const std::vector<Polyline>& lines, Point along, double unit,
                                          Dice& dice) {
    std::vector<std::vector<Polyline>> blades(lines.size());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto& corners = lines[line];
        if (line > 0 && line + 1 < lines.size()) {
            blades[line] = InnerBlade(corners, along, line % 2 == 0, unit, dice);
            continue;
        }
        for (std::size_t cell = 1; cell < corners.size(); ++cell) {
            blades[line].push_back({corners[cell - 1], corners[cell]});
        }
    }
    return blades;
}

}  // namespace

Die::Die(const quillory::BoardDimensions& board) : board(board) {
    Dice dice(board.PieceCount());
    const double unit = std::min(board.cellWidth, board.cellHeight);
    const auto wander = [&](int line, int lastLine) {
        return line == 0 || line == lastLine ? 0 : dice.Around(0, CORNER_WANDER) * unit;
    };

    std::vector<Polyline> cornerRows(board.rows + 1);
    std::vector<Polyline> cornerColumns(board.columns + 1);
    for (int row = 0; row <= board.rows; ++row) {
        for (int column = 0; column <= board.columns; ++column) {
            const Point corner{column * board.cellWidth + wander(column, board.columns),
                               row * board.cellHeight + wander(row, board.rows)};
            cornerRows[row].push_back(corner);
            cornerColumns[column].push_back(corner);
        }
    }
    horizontalEdges = Blades(cornerRows, {1, 0}, unit, dice);
    verticalEdges = Blades(cornerColumns, {0, 1}, unit, dice);
}

Polyline Die::Outline(int piece) const {
    const int column = piece % board.columns;
    const int row = piece / board.columns;
    const auto& right = verticalEdges[column + 1][row];
    const auto& top = horizontalEdges[row + 1][column];
    const auto& left = verticalEdges[column][row];

    auto outline = horizontalEdges[row][column];
    outline.insert(outline.end(), right.begin() + 1, right.end());
    outline.insert(outline.end(), top.rbegin() + 1, top.rend());
    outline.insert(outline.end(), left.rbegin() + 1, left.rend());

    const Point maskOrigin(column * board.cellWidth - board.marginX, row * board.cellHeight - board.marginY);
    for (auto& point : outline) point -= maskOrigin;
    return outline;
}

}  // namespace bake
