#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "core/vector.h"
#include "script/value.h"
#include "scriptimage/controller_params.h"
#include "scriptimage/image_format.h"
#include "scriptimage/statedef_params.h"

/// Names the parameter to look up. It is written as `Param::Time` or `ifDefined(Param::Time)`.
struct ParamKey {
  constexpr ParamKey(Param param) : id(param) {}
  constexpr ParamKey(StatedefParam param) : id(static_cast<Param>(param)) {}

  Param id;
  bool undefinedIsAbsent = false;
};

/// For the parameters that keep their default when undefined: the whole parameter counts as not
/// given if its first value is undefined. Without this, an undefined value reads as zero.
constexpr ParamKey ifDefined(ParamKey key) {
  key.undefinedIsAbsent = true;
  return key;
}

/// The evaluated parameter lines of the controller that fires or the state being entered. Each is
/// a comma list, whose components count from 0; a component that was not written is not found.
///
///   const int time = params.valueOr(ifDefined(Param::Time), 30);
///   params.read(Param::Pos, offset.x, offset.y);
class vxParams {
 public:
  vxParams();

  bool has(ParamKey key) const { return !values(key).empty(); }

  /// The components as evaluated, kinds included. Empty when the parameter is not given.
  std::span<const vxParam> values(ParamKey key) const;

  /// One component as a `T`, by the rules of `vxParam::as`.
  template <typename T>
  std::optional<T> find(ParamKey key, size_t component = 0) const {
    const auto list = values(key);
    if (component >= list.size()) return std::nullopt;
    return list[component].as<T>();
  }

  std::optional<int> findInt(ParamKey key, size_t component = 0) const {
    return find<int>(key, component);
  }
  std::optional<float> findFloat(ParamKey key, size_t component = 0) const {
    return find<float>(key, component);
  }

  /// The first component as the type of `fallback`, which stands in when it is not given.
  template <typename T>
  T valueOr(ParamKey key, T fallback) const {
    return find<T>(key).value_or(fallback);
  }

  /// The first two components as x and y. What is not given comes from `fallback`.
  sVECTOR vectorOr(ParamKey key, sVECTOR fallback) const {
    read(key, fallback.x, fallback.y);
    return fallback;
  }

  /// An amount of life or power. Unlike `findInt` it keeps the sign of a float that no int can
  /// hold, so that a huge heal does not kill. NaN reads as 0.
  std::optional<int> findAmount(ParamKey key) const;

  /// Assigns the components to the targets in order, each converted to its target's type; an array
  /// takes one for each element. Targets beyond the last component keep their values. Returns
  /// whether the parameter is given.
  template <typename... Targets>
  bool read(ParamKey key, Targets&... targets) const {
    auto rest = values(key);
    if (rest.empty()) return false;
    (take(rest, targets), ...);
    return true;
  }

  /// Replaces a parameter's components. With none, the parameter is no longer given.
  void set(ParamKey key, std::span<const vxParam> components);
  void clear();

 private:
  /// One `set`, and where its components stand in `pool_`.
  struct Line {
    Param id;
    uint32_t first;
    uint32_t count;
  };

  template <typename T>
  static void take(std::span<const vxParam>& rest, T& target) {
    if constexpr (requires { std::begin(target); }) {
      for (auto& element : target) take(rest, element);
    } else if (!rest.empty()) {
      target = rest.front().as<T>();
      rest = rest.subspan(1);
    }
  }

  /// The ids that handlers ask for: those of statedef and of controller parameters.
  static constexpr size_t kFirstIndexed = vxID_STATEDEF_PARAM;
  static constexpr size_t kIndexedIds =
      vxID_CONTROLLER_PARAM + kParamKeywords.size() - kFirstIndexed;
  /// The place of `id` in `lastLine_`, if it has one.
  static std::optional<size_t> indexOf(Param id);

  /// Oldest first. Of several with one id, the last counts.
  std::vector<Line> lines_;
  std::vector<vxParam> pool_;
  /// For each id that handlers ask for, 1 + the place in `lines_` of its last line; 0 if it has
  /// none. A HitDef asks for dozens of parameters, and a crowd of helpers makes many a frame. It
  /// lies apart from the character, whose frame would otherwise read around it.
  std::vector<uint32_t> lastLine_ = std::vector<uint32_t>(kIndexedIds);
};
