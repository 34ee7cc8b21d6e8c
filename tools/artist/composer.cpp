#include "artist/composer.h"

#include <map>

#include "artist/paths.h"

namespace artist {
namespace {

constexpr double kDefaultRoundness = 4;
constexpr double kDefaultShadow = 2;
/// From this zoom on a drawing is a close-up, which shows finer detail.
constexpr double kCloseUpZoom = 1.8;

Point pointOption(const Statement& statement, std::string_view key) {
  const std::vector<double> values = statement.option(key, {0, 0});
  return {values[0], values[1]};
}

/// Where copy number `copy` of a statement lies: `at`, `turn`, `scale`, `slant` and `taper` place
/// the first one; `step` and `spin` move each further one on, and `scatter` and `vary` disturb the
/// place and the size of all.
Frame frameOf(const Statement& statement, int copy, const Frame& parent) {
  const int seed = static_cast<int>(statement.option("seed", 0)) * 3;
  const Point scatter = pointOption(statement, "scatter");
  const Point stray{std::floor(scatter.x * noise(copy, seed)),
                    std::floor(scatter.y * noise(copy, seed + 1))};
  const std::vector<double> scale = statement.option("scale", std::vector{1.0});
  const double size = 1 - statement.option("vary", 0) * noise(copy, seed + 2);
  return {.parent = &parent,
          .origin = pointOption(statement, "at") + pointOption(statement, "step") * copy + stray,
          .angle = statement.option("turn", 0) + statement.option("spin", 0) * copy,
          .scale = Point{scale.front(), scale.back()} * size,
          .slant = statement.option("slant", 0),
          .taper = statement.option("taper", 0)};
}

/// A mark without a shape, painted as the options of `statement` say.
Mark paintOf(const Statement& statement, Ramp ramp, double zoom) {
  Mark mark;
  mark.ramp = ramp;
  mark.roundness = statement.option("round", kDefaultRoundness) * zoom;
  mark.shift = statement.option("shift", 0);
  mark.grain = statement.option("grain", 0);
  mark.decal = statement.option("decal", 0) != 0;
  for (const auto& [key, shading] : {std::pair{"tone", Shading::Fade}, {"glow", Shading::Glow}}) {
    if (!statement.has(key)) continue;
    const std::vector<double> tones = statement.option(key, std::vector{0.0});
    mark.shading = shading;
    mark.fromTone = tones.front();
    mark.toTone = tones.back();
  }
  return mark;
}

/// The bones of one figure, each a frame within the figure's own.
class Skeleton {
 public:
  Skeleton(const Frame& figure, const Statement& pose) : figure_(figure), pose_(pose) {}

  const Frame& bone(const std::string& name, const Statement& user) const {
    const auto found = bones_.find(name);
    if (found == bones_.end()) user.fail("there is no bone called " + name);
    return found->second;
  }

  /// `joint NAME` is the root, posed as `NAME=x,y,angle`. `joint NAME PARENT x,y` is posed as
  /// `NAME=angle` and otherwise turns with its parent.
  void addJoint(const Statement& joint) {
    const std::string& name = joint.word(0);
    if (joint.words.size() == 1) {
      add(name, pointOption(pose_, name), pose_.option(name, {0, 0, 0})[2]);
    } else {
      add(name, socket(joint, 1), pose_.option(name, bone(joint.word(1), joint).angle));
    }
  }

  /// `limb UPPER LOWER END PARENT x,y lengths=a,b bend=±1` is posed by where it reaches, as
  /// `END=x,y` or `END=x,y,angle`. `UPPER=x,y` shifts its root and `LOWER=-1` reverses its bend.
  void addLimb(const Statement& limb) {
    const auto [upperLength, lowerLength] = pointOption(limb, "lengths");
    const Point root = socket(limb, 3) + pointOption(pose_, limb.word(0));
    const double bend = limb.option("bend", 1) * pose_.option(limb.word(1), 1);
    const Reach angles =
        reach(root, pointOption(pose_, limb.word(2)), upperLength, lowerLength, bend);
    const Point middle = root + turned({0, upperLength}, angles.upper);
    add(limb.word(0), root, angles.upper);
    add(limb.word(1), middle, angles.lower);
    add(limb.word(2), middle + turned({0, lowerLength}, angles.lower),
        pose_.option(limb.word(2), {0, 0, angles.lower})[2]);
  }

 private:
  void add(const std::string& name, Point origin, double angle) {
    bones_[name] = {.parent = &figure_, .origin = origin, .angle = angle};
  }

  /// The point that the words `PARENT x,y` name, from the word at `index` on.
  Point socket(const Statement& statement, size_t index) const {
    const Frame& parent = bone(statement.word(index), statement);
    const std::vector<double> offset = statement.numbers(statement.word(index + 1), 2);
    return parent.origin + turned({offset[0], offset[1]}, parent.angle);
  }

  const Frame& figure_;
  const Statement& pose_;
  std::map<std::string, Frame> bones_;
};

class Composer {
 public:
  Composer(const Source& source, const Palette& palette) : source_(source), palette_(palette) {}

  Drawing compose(const Statement& sprite) {
    const Frame picture;
    const Statement pose = posed(sprite, {});
    const Frame frame = frameOf(pose, 0, picture);
    if (sprite.words.size() > 1) {
      drawBody(source_.get("group", sprite.word(1), sprite), frame, pose);
    }
    drawBody(sprite, frame, pose);
    return std::move(drawing_);
  }

 private:
  /// The options in force below a statement: its own, then those of the pose that it is `like`,
  /// then the inherited ones. They pose bones and rename groups, ramps and texts.
  Statement posed(const Statement& statement, Options inherited, int depth = 0) const {
    if (depth > kDeepestNesting) statement.fail("the pose is like itself");
    if (const auto like = statement.options.find("like"); like != statement.options.end()) {
      const Statement& base = source_.get("pose", like->second, statement);
      inherited = posed(base, std::move(inherited), depth + 1).options;
    }
    for (const auto& [key, value] : statement.options) inherited[key] = value;
    Statement pose;
    pose.origin = statement.origin;
    pose.options = std::move(inherited);
    return pose;
  }

  /// The option `calm=hurt` turns the name `calm` into `hurt`, and `tavi.calm` into `tavi.hurt`.
  static std::string renamed(const std::string& name, const Statement& pose) {
    const size_t tail = name.rfind('.') + 1;
    const auto found = pose.options.find(name.substr(tail));
    return found == pose.options.end() ? name : name.substr(0, tail) + found->second;
  }

  void drawBody(const Statement& group, const Frame& frame, const Statement& pose) {
    if (++nesting_ > kDeepestNesting) group.fail("the group uses itself");
    Skeleton skeleton(frame, pose);
    const Frame* current = &frame;
    for (const Statement& statement : group.body) {
      if (statement.verb == "joint") {
        skeleton.addJoint(statement);
      } else if (statement.verb == "limb") {
        skeleton.addLimb(statement);
      } else if (statement.verb == "on") {
        current = statement.words.empty() ? &frame : &skeleton.bone(statement.word(0), statement);
      } else if (statement.verb == "layer") {
        startLayer(statement, frame.zoom());
      } else {
        drawCopies(statement, *current, pose);
      }
    }
    --nesting_;
  }

  void startLayer(const Statement& statement, double zoom) {
    const bool outlined = statement.words.empty() || statement.word(0) != "plain";
    const double shadow = statement.option("shadow", outlined ? kDefaultShadow : 0) * zoom;
    drawing_.push_back({{}, outlined, static_cast<int>(shadow), statement.option("shift", 0)});
  }

  void drawCopies(const Statement& statement, const Frame& parent, const Statement& pose) {
    const bool closeUp = parent.zoom() >= kCloseUpZoom;
    if (statement.option("close", closeUp) != closeUp) return;
    const std::string name = renamed(statement.word(0), pose);
    for (int copy = 0; copy < statement.option("copies", 1); ++copy) {
      const Frame frame = frameOf(statement, copy, parent);
      if (statement.verb == "use") {
        drawBody(source_.get("group", name, statement), frame, posed(statement, pose.options));
      } else {
        drawShapes(statement, frame, palette_.ramp(name, statement), pose);
      }
    }
  }

  void drawShapes(Statement statement, const Frame& frame, Ramp ramp, const Statement& pose) {
    if (statement.verb == "text") statement.words.at(1) = renamed(statement.word(1), pose);
    Mark mark = paintOf(statement, ramp, frame.zoom());
    for (Shape& shape : shapesOf(statement, source_)) {
      for (Knot& knot : shape.path) knot = {frame.toPicture(knot.at), knot.radius * frame.zoom()};
      mark.shape = std::move(shape);
      drawing_.back().marks.push_back(mark);
    }
  }

  const Source& source_;
  const Palette& palette_;
  Drawing drawing_{1};
  int nesting_ = 0;
};

}  // namespace

Drawing compose(const Statement& sprite, const Source& source, const Palette& palette) {
  return Composer(source, palette).compose(sprite);
}

}  // namespace artist
