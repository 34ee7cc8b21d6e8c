#pragma once

/// What a stage asks of the fight that takes place on it. A stage without a host, such as the
/// background of a menu, always runs and always draws.
class StageHost {
 public:
  /// True while a pause also stops the backgrounds.
  virtual bool pausesBackground() const = 0;
  /// True while somebody asserts NOBG, which hides both layers.
  virtual bool hidesBackground() const = 0;
  /// True while somebody asserts NOFG, which hides layer 1.
  virtual bool hidesForeground() const = 0;

 protected:
  ~StageHost() = default;
};
