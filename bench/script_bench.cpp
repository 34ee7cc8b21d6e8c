#include <array>
#include <lua.hpp>
#include <memory>
#include <string>
#include <utility>

#include "ratio.h"
#include "script/script.h"
#include "support/fight_rig.h"

// What one controller costs whose trigger does not hold, measured against a general-purpose
// scripting language asked the same question.
//
// Ours: the first player of a running fight has 5,000 controllers in state -2, each with the one
// trigger below, and its script runs that state's controllers once per iteration, as its state
// step does every frame. Every term is evaluated and the trigger never holds (life is 1000), so
// no handler is called and the time is the expression machine's and the runner's.
//
// Lua's: the same condition as a Lua 5.4 function, one loaded chunk per controller, each called in
// turn by a loop in Lua, which counts the ones that hold. Each comparison goes into a local before
// the `and`s, so that nothing short-circuits, as in our machine. Lua asks in two ways:
// - through triggers that are C functions, which read the same fields of the same character as
//   our ops do;
// - from one table of plain fields, filled from the same character before the timing starts,
//   as cheaply as Lua can be asked, though such a copy would not follow a running fight.

namespace {

constexpr int kState = -2;
constexpr int kControllers = 5000;
constexpr int kVarIndex = 3;
constexpr int kVarValue = 5;
constexpr const char* kTrigger = "time > 3 && life < 500 && (var(3) + 2) * 4 = anim";
constexpr const char* kLuaTriggerCondition = R"(
  local time, life, var, anim = time, life, var, anim
  return function()
    local a = time() > 3
    local b = life() < 500
    local c = (var(3) + 2) * 4 == anim()
    return a and b and c
  end
)";
constexpr const char* kLuaFieldCondition = R"(
  local chara = chara
  return function()
    local a = chara.time > 3
    local b = chara.life < 500
    local c = (chara.var[3] + 2) * 4 == chara.anim
    return a and b and c
  end
)";
/// Given the conditions, the function that tests them all in turn and counts those that hold.
constexpr const char* kLuaRunner = R"(
  return function(conditions)
    return function()
      local held = 0
      for i = 1, #conditions do
        if conditions[i]() then held = held + 1 end
      end
      return held
    end
  end
)";

std::string controllerStates() {
  std::string states = "[Statedef " + std::to_string(kState) + "]\n";
  for (int i = 0; i < kControllers; ++i) {
    states +=
        "[State " + std::to_string(kState) + ", never]\ntype = PowerAdd\nvalue = 1\ntrigger1 = ";
    states += kTrigger;
    states += "\n";
  }
  return states;
}

/// A fight whose first player carries the controllers, with a var that the trigger reads and no
/// power, which any controller whose condition holds raises for good.
struct ControllerFight {
  ControllerFight() : rig(controllerStates()) {
    rig.step();
    chara().var[kVarIndex] = vxParam(kVarValue);
    chara().power = 0;
    chara().env.self = &chara();
    chara().env.stack = stack;
  }
  gmChara& chara() { return rig.p1(); }

  FightRig rig;
  std::array<vxParam, 256> stack;
};

void scriptController(benchmark::State& state) {
  ControllerFight fight;
  gmChara& chara = fight.chara();
  while (state.KeepRunningBatch(kControllers)) {
    chara.script->stateOwner = nullptr;
    if (!chara.script->runStateControllers(&chara.env, kState)) state.SkipWithError("Aborted");
  }
  if (chara.power != 0) state.SkipWithError("The condition held");
}
BENCHMARK(scriptController);

const gmChara& charaOf(lua_State* lua) {
  return *static_cast<const gmChara*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

int luaTime(lua_State* lua) {
  lua_pushinteger(lua, charaOf(lua).stateTime);
  return 1;
}

int luaLife(lua_State* lua) {
  lua_pushinteger(lua, charaOf(lua).life);
  return 1;
}

int luaVar(lua_State* lua) {
  const lua_Integer index = luaL_checkinteger(lua, 1);
  if (index < 0 || index >= kScriptVarCount) return 0;
  lua_pushinteger(lua, charaOf(lua).var[static_cast<size_t>(index)].toInt());
  return 1;
}

int luaAnim(lua_State* lua) {
  lua_pushinteger(lua, charaOf(lua).getAnimNo());
  return 1;
}

/// Sets the globals through which a Lua condition reads the character.
using LuaCharacter = void (*)(lua_State*, gmChara&);

void exposeTriggers(lua_State* lua, gmChara& chara) {
  const std::pair<const char*, lua_CFunction> triggers[] = {
      {"time", luaTime}, {"life", luaLife}, {"var", luaVar}, {"anim", luaAnim}};
  for (const auto& [name, function] : triggers) {
    lua_pushlightuserdata(lua, &chara);
    lua_pushcclosure(lua, function, 1);
    lua_setglobal(lua, name);
  }
}

void exposeFields(lua_State* lua, gmChara& chara) {
  const std::pair<const char*, lua_Integer> fields[] = {
      {"time", chara.stateTime}, {"life", chara.life}, {"anim", chara.getAnimNo()}};
  lua_createtable(lua, 0, static_cast<int>(std::size(fields)) + 1);
  for (const auto& [name, value] : fields) {
    lua_pushinteger(lua, value);
    lua_setfield(lua, -2, name);
  }
  // Indexed from 0, as the trigger's argument is.
  lua_createtable(lua, static_cast<int>(chara.var.size()), 1);
  for (size_t i = 0; i < chara.var.size(); ++i) {
    lua_pushinteger(lua, chara.var[i].toInt());
    lua_rawseti(lua, -2, static_cast<lua_Integer>(i));
  }
  lua_setfield(lua, -2, "var");
  lua_setglobal(lua, "chara");
}

void luaController(benchmark::State& state, const char* condition, LuaCharacter expose) {
  ControllerFight fight;
  const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), lua_close);
  lua_State* lua = owner.get();
  expose(lua, fight.chara());
  // Each controller has its own function, as each of ours has its own code.
  lua_createtable(lua, kControllers, 0);
  for (int i = 1; i <= kControllers; ++i) {
    if (luaL_dostring(lua, condition) != LUA_OK) {
      state.SkipWithError(lua_tostring(lua, -1));
      return;
    }
    lua_rawseti(lua, -2, i);
  }
  // Lua itself calls them, as our runner does ours, so that no call pays for crossing from C.
  if (luaL_dostring(lua, kLuaRunner) != LUA_OK) {
    state.SkipWithError(lua_tostring(lua, -1));
    return;
  }
  lua_insert(lua, -2);
  lua_call(lua, 1, 1);

  lua_Integer held = 0;
  while (state.KeepRunningBatch(kControllers)) {
    lua_pushvalue(lua, -1);
    if (lua_pcall(lua, 0, 1, 0) != LUA_OK) {
      state.SkipWithError(lua_tostring(lua, -1));
      return;
    }
    held += lua_tointeger(lua, -1);
    lua_pop(lua, 1);
  }
  if (held != 0) state.SkipWithError("The condition held");
}
BENCHMARK_CAPTURE(luaController, triggers, kLuaTriggerCondition, exposeTriggers);
BENCHMARK_CAPTURE(luaController, fields, kLuaFieldCondition, exposeFields);

const Ratio kControllerTriggers("Controller trigger / Lua calling C-function triggers",
                                "scriptController", "luaController/triggers", 0.5);
const Ratio kControllerFields("Controller trigger / Lua reading plain table fields",
                              "scriptController", "luaController/fields", 1);

}  // namespace
