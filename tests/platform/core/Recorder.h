/*
 * Gives engine tests a behaviour that turns hook calls into lines such as A.Update. Several
 * recorders can share one log, so a single list shows the order across objects.
 */
#pragma once
// A behaviour that writes every hook it receives into a shared log.

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace zk::test {

struct HookLog {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  // Empties the log as it returns it, so the next call yields only newer lines.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public Behaviour {
 public:
  Recorder(HookLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Awake() override { log_.Add(tag_ + ".Awake"); }
  void OnEnable() override { log_.Add(tag_ + ".OnEnable"); }
  void OnDisable() override { log_.Add(tag_ + ".OnDisable"); }
  void Start() override { log_.Add(tag_ + ".Start"); }
  void Update() override {
    log_.Add(tag_ + ".Update");
    // Runs after the line is written, so whatever the callback causes follows this Update in the
    // log.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { log_.Add(tag_ + ".LateUpdate"); }
  void FixedUpdate() override { log_.Add(tag_ + ".FixedUpdate"); }
  void OnDestroy() override { log_.Add(tag_ + ".OnDestroy"); }
  void Ping() { log_.Add(tag_ + ".Ping"); }
  void Pong() { log_.Add(tag_ + ".Pong"); }

  ZK_BEHAVIOUR(Recorder, ZK_METHOD(Recorder, Ping), ZK_METHOD(Recorder, Pong))

  std::function<void()> onUpdate;

 private:
  // Held by reference, so the log must outlive the recorder.
  HookLog& log_;
  std::string tag_;
};

}  // namespace zk::test
