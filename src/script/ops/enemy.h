#pragma once

#include "chara/chara.h"
#include "script/ops/result.h"

template <auto Op>
struct EnemyForm;

template <typename Result, typename... Args, Result (*Op)(const gmChara&, Args...)>
struct EnemyForm<Op> {
  static vxParam call(const gmChara& chara, Args... args) {
    const gmChara* enemy = chara.getEnemy();
    return enemy ? toValue(Op(*enemy, args...)) : vxParam();
  }
};

/// The P2 form of a trigger: it reads the subject's enemy, and is undefined without one.
template <auto Op>
constexpr auto ofEnemy = EnemyForm<Op>::call;
