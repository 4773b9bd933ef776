/*
 * Connects behaviours to the running engine. Delayed calls and tasks are forwarded to
 * Engine::Current(), which holds their queues, so an engine must exist before they are used. Names
 * are resolved through the method table of the concrete class.
 */
#include "platform/Behaviour.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace zk {

MethodTable::Fn MethodTable::Lookup(std::string_view name) const {
  // Starts at the most derived table, so an entry there hides one of the same name in a base
  // table.
  for (const MethodTable* t = this; t; t = t->base)
    for (const Entry& e : t->entries)
      if (e.name == name) return e.fn;
  return nullptr;
}

Behaviour::~Behaviour() = default;

bool Behaviour::CallMethod(std::string_view name) {
  const MethodTable* table = Methods();
  MethodTable::Fn fn = table ? table->Lookup(name) : nullptr;
  if (!fn) return false;
  fn(*this);
  return true;
}

void Behaviour::Invoke(std::string_view method, float seconds) {
  // A period of -1 marks a one-off: RunInvokes drops any entry whose period is not above zero
  // after one call.
  Engine::Current().ScheduleInvoke(*this, method, seconds, -1);
}

void Behaviour::InvokeRepeating(std::string_view method, float firstSeconds, float periodSeconds) {
  if (periodSeconds <= 0) {
    Log::Error(TypeName(), ".InvokeRepeating(\"", method, "\"): the period must be positive; called once");
    Engine::Current().ScheduleInvoke(*this, method, firstSeconds, -1);
    return;
  }
  Engine::Current().ScheduleInvoke(*this, method, firstSeconds, periodSeconds);
}

void Behaviour::CancelInvoke() { Engine::Current().CancelInvokes(*this, {}, true); }
void Behaviour::CancelInvoke(std::string_view method) { Engine::Current().CancelInvokes(*this, method, false); }
bool Behaviour::IsInvoking(std::string_view method) const { return Engine::Current().HasInvoke(*this, method, false); }
bool Behaviour::IsInvoking() const { return Engine::Current().HasInvoke(*this, {}, true); }

int Behaviour::StartTask(Task task) {
  if (!task.Valid()) return -1;
  // The engine takes over the coroutine handle here and destroys it, even when it refuses to start
  // the task.
  return Engine::Current().StartTask(*this, task.Release());
}

void Behaviour::StopTask(int id) { Engine::Current().StopTasks(*this, id, false); }
void Behaviour::StopAllTasks() { Engine::Current().StopTasks(*this, 0, true); }

void Task::promise_type::unhandled_exception() {
  try {
    // Rethrowing is how the handler recovers the exception's type; nothing leaves this function,
    // so the coroutine goes on to its final suspend point.
    throw;
  } catch (const std::exception& e) {
    Log::Error("task ended by an exception: ", e.what());
  } catch (...) {
    Log::Error("task ended by an unknown exception");
  }
}

}  // namespace zk
