/*
 * Implements a node of the scene tree: its links, placement, scripts and named tweens. Parents and
 * children are held as ids and looked up through the World at each step. World placement is not
 * stored but worked out by climbing the parent chain, so moving a parent moves its descendants
 * without touching them. Changes of activity or parent read the old state first, then change the
 * links or flag, then refresh the World and report to it. Requests that name something absent
 * mostly throw ScriptFault.
 */
#include "platform/object.h"

#include <cmath>
#include <numbers>

#include "platform/world.h"

namespace cp {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.f;

// Turns counterclockwise with y up and leaves z alone: (1, 0) by 90 degrees becomes (0, 1).
Vec3 RotateZ(Vec3 v, float degrees) {
  float c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Object::Object(World& world, ObjectId id, std::string name)
    : world_(world), id_(id), name_(std::move(name)) {}
Object::~Object() = default;

Obj Object::Self() const {
  return Obj(&world_, id_);
}

std::string Object::Path() const {
  std::string p = name_;
  for (Object* o = world_.Get(parent_); o; o = world_.Get(o->parent_)) p = o->name_ + "/" + p;
  return p;
}

// Writes into the caller's buffer, so the view lasts only as long as that buffer and usually
// starts partway into it. A path that does not fit gives an empty view, not a shortened one.
std::string_view Object::PathIn(std::span<char> room) const {
  // Back to front: each name goes before the ones already written.
  size_t at = room.size();
  for (const Object* o = this; o; o = world_.Get(o->parent_)) {
    // Every ancestor needs one more character for the slash after its name. "A/Bc" in a room of 6:
    // "Bc" goes to 4, "A/" to 2, and the view is the 4 characters from 2.
    size_t need = o->name_.size() + (o == this ? 0 : 1);
    if (need > at) return {};
    at -= need;
    o->name_.copy(room.data() + at, o->name_.size());
    if (o != this) room[at + o->name_.size()] = '/';
  }
  return {room.data() + at, room.size() - at};
}

void Object::SetActive(bool active) {
  if (active == active_) return;
  // Read before the flag changes, because OnActivityChanged is given the earlier state.
  bool was = IsActiveInScene();
  active_ = active;
  world_.RefreshInScene(*this);
  world_.OnActivityChanged(*this, was);
}

void Object::ComponentAdded() {
  world_.OnComponentAdded(*this);
}

// Generation 0 marks an object without a parent.
Obj Object::Parent() const {
  return parent_.generation ? Obj(&world_, parent_) : Obj();
}

void Object::SetAsFirstSibling() {
  Object* par = world_.Get(parent_);
  // A root has no sibling list here, so the call does nothing for it.
  if (!par) return;
  std::erase(par->children_, id_);
  par->children_.insert(par->children_.begin(), id_);
  world_.OnMoved(*this);
}

// An empty parent makes the object a root. Without keepWorldPlacement the local values stay as
// they are, so the object takes on the new parent's placement.
void Object::SetParent(Obj parent, bool keepWorldPlacement) {
  Object* np = parent.Get();
  // Starts at the new parent itself, so an object cannot become its own parent either. The check
  // comes before any change, since a cycle would make every climb of the chain endless.
  for (Object* a = np; a; a = world_.Get(a->parent_))
    if (a == this) throw ScriptFault("cannot make '" + Path() + "' a child of its own descendant");
  // Taken while the old parent is still linked, as all three are computed through it.
  Vec3 wp = Position(), we = Euler(), ws = LossyScale();
  bool was = IsActiveInScene();
  if (Object* old = world_.Get(parent_)) {
    std::erase(old->children_, id_);
  } else {
    world_.SetRoot(*this, false);
  }
  parent_ = np ? np->id_ : ObjectId{};
  if (np) {
    np->children_.push_back(id_);
  } else {
    world_.SetRoot(*this, true);
  }
  // Runs after parent_ is switched, because SetPosition and SetEuler convert into the space of the
  // current parent.
  if (keepWorldPlacement) {
    SetPosition(wp);
    SetEuler(we);
    Vec3 ps = np ? np->LossyScale() : Vec3{1, 1, 1};
    // World scale 2 under a parent of scale 4 gives local scale 0.5. An axis on which the parent's
    // scale is 0 cannot be divided and keeps the world value.
    localScale_ = {ps.x ? ws.x / ps.x : ws.x, ps.y ? ws.y / ps.y : ws.y, ps.z ? ws.z / ps.z : ws.z};
  }
  world_.OnMoved(*this);
  world_.RefreshInScene(*this);
  world_.OnActivityChanged(*this, was);
}

Obj Object::Child(int index) const {
  if (index < 0 || index >= ChildCount())
    throw ScriptFault("object '" + Path() + "' has no child " + std::to_string(index) + " (it has " +
                      std::to_string(ChildCount()) + ")");
  return Obj(&world_, children_[index]);
}

// Each part of the path is matched against direct children only, and the first child of that name
// wins, with no return to a later namesake if the rest fails. An empty path looks for a child with
// an empty name, not for this object.
Obj Object::FindChild(const std::string& path) const {
  const Object* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part =
        std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Object* next = nullptr;
    for (ObjectId c : cur->children_) {
      Object* co = world_.Get(c);
      if (co && co->name_ == part) {
        next = co;
        break;
      }
    }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return cur ? cur->Self() : Obj();
}

// Each ancestor applies its scale, then its turn, then its offset. Local (1, 0) under a parent
// scaled by 2, turned 90 degrees and placed at (5, 0) goes to (2, 0), (0, 2) and finally (5, 2).
Vec3 Object::Position() const {
  Vec3 p = localPos_;
  for (const Object* o = world_.Get(parent_); o; o = world_.Get(o->parent_)) {
    p = {p.x * o->localScale_.x, p.y * o->localScale_.y, p.z * o->localScale_.z};
    p = RotateZ(p, o->localEuler_.z) + o->localPos_;
  }
  return p;
}

void Object::SetPosition(Vec3 p) {
  Object* par = world_.Get(parent_);
  if (!par) {
    localPos_ = p;
    return;
  }
  // Undoes the parent's steps in reverse: (5, 2) less (5, 0) is (0, 2), turned back by 90 degrees
  // (2, 0), divided by 2 (1, 0).
  Vec3 rel = RotateZ(p - par->Position(), -par->Euler().z);
  Vec3 s = par->LossyScale();
  localPos_ = {s.x ? rel.x / s.x : rel.x, s.y ? rel.y / s.y : rel.y, s.z ? rel.z / s.z : rel.z};
}

// Angles are added without wrapping, so 270 under 180 gives 450.
Vec3 Object::Euler() const {
  Vec3 e = localEuler_;
  for (const Object* o = world_.Get(parent_); o; o = world_.Get(o->parent_)) e = e + o->localEuler_;
  return e;
}

void Object::SetEuler(Vec3 e) {
  Object* par = world_.Get(parent_);
  localEuler_ = par ? e - par->Euler() : e;
}

// Multiplies axis by axis and takes no account of rotations in between.
Vec3 Object::LossyScale() const {
  Vec3 s = localScale_;
  for (const Object* o = world_.Get(parent_); o; o = world_.Get(o->parent_))
    s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
  return s;
}

namespace {
// The upright box around a turned rectangle: half sizes 2 by 1 become 1 by 2 at 90 degrees. The
// absolute values keep the extents positive in every quadrant.
Bounds BoxAround(Vec3 centre, Vec2 half, float degrees) {
  float c = std::fabs(std::cos(degrees * kDeg)), s = std::fabs(std::sin(degrees * kDeg));
  float hx = half.x * c + half.y * s, hy = half.x * s + half.y * c;
  return {{centre.x - hx, centre.y - hy, centre.z}, {centre.x + hx, centre.y + hy, centre.z}};
}
}  // namespace

void Object::WorldPlacement(Vec3& position, Vec3& scale, float& angle) const {
  // The same arithmetic in the same order as Position(), LossyScale() and Euler().
  Vec3 p = localPos_, s = localScale_;
  float a = localEuler_.z;
  for (const Object* o = world_.Get(parent_); o; o = world_.Get(o->parent_)) {
    p = {p.x * o->localScale_.x, p.y * o->localScale_.y, p.z * o->localScale_.z};
    p = RotateZ(p, o->localEuler_.z) + o->localPos_;
    s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    a = a + o->localEuler_.z;
  }
  position = p;
  scale = s;
  angle = a;
}

Bounds Object::SpriteBounds() const {
  const SpriteRenderer* sr = Find<SpriteRenderer>();
  if (!sr) throw ScriptFault("object '" + Path() + "' has no sprite");
  // An empty sprite name gives a box without area at the object's position.
  Vec2 px = sr->sprite.empty() ? Vec2{0, 0} : world_.content().SpritePixels(sr->sprite);
  Vec3 at, s;
  float angle;
  WorldPlacement(at, s, angle);
  // A mirrored object has a negative scale; the absolute value keeps min below max.
  Vec2 half{std::fabs(px.x / Content::kPixelsPerUnit * s.x) / 2,
            std::fabs(px.y / Content::kPixelsPerUnit * s.y) / 2};
  return BoxAround(at, half, angle);
}

Bounds Object::TouchBounds() const {
  const TouchArea* t = Find<TouchArea>();
  if (!t) throw ScriptFault("object '" + Path() + "' has no touch area");
  Vec3 at, s;
  float angle;
  WorldPlacement(at, s, angle);
  // The offset keeps the sign of the scale, so mirroring the object moves its touch area to the
  // other side.
  Vec3 off = RotateZ({t->offset.x * s.x, t->offset.y * s.y, 0}, angle);
  Vec2 half{std::fabs(t->size.x * s.x) / 2, std::fabs(t->size.y * s.y) / 2};
  return BoxAround(at + off, half, angle);
}

// Returns the first script whose class has this name or lists it among its bases, skipping those
// marked as removed.
Script* Object::FindScript(const std::string& className) const {
  for (auto& s : scripts_) {
    if (s->removed_ || !s->class_) continue;
    if (s->class_->name == className) return s.get();
    for (auto& b : s->class_->bases)
      if (b == className) return s.get();
  }
  return nullptr;
}

Script* Object::FindScriptBySerial(uint64_t serial) const {
  for (auto& s : scripts_)
    if (s->serial_ == serial) return s->removed_ ? nullptr : s.get();
  return nullptr;
}

Script& Object::AddScript(const std::string& className) {
  const ScriptClass* cls = ScriptRegistry::Get().Find(className);
  if (!cls) throw ScriptFault("there is no script class named '" + className + "'");
  auto s = cls->create();
  // Taken before the move, which leaves the pointer empty.
  Script& ref = *s;
  AttachScript(std::move(s), cls);
  return ref;
}

void Object::AttachScript(std::unique_ptr<Script> script, const ScriptClass* cls) {
  world_.AttachScript(*this, std::move(script), cls);
}

void Object::RemoveScript(Script* script) {
  if (script) world_.RemoveScriptLater(script);
}

bool Object::HasOp(const std::string& op) const {
  for (auto& s : scripts_)
    if (!s->removed_ && s->class_ && s->class_->FindOp(op)) return true;
  return false;
}

// Reaches every script on the object that has the operation, not just the first; it is a fault if
// none has it.
void Object::Call(const std::string& op, const Value& arg) {
  bool any = false;
  // Index loop: the called operation may add scripts to this object.
  for (size_t i = 0; i < scripts_.size(); ++i) {
    Script* s = scripts_[i].get();
    if (s->removed_ || !s->class_ || !s->class_->FindOp(op)) continue;
    any = true;
    world_.CallOp(*s, op, arg);
  }
  if (!any) throw ScriptFault("no script on '" + Path() + "' has an operation named '" + op + "'");
}

// Entries may share an id, and fn runs on each of them. An id without an entry is a fault, so
// callers that are unsure ask HasTween first.
template <class Fn>
void Object::ForEachNamedTween(std::string_view id, Fn&& fn) {
  bool any = false;
  if (NamedTweens* nt = Find<NamedTweens>()) {
    for (auto& e : nt->entries) {
      if (e.id != id) continue;
      any = true;
      fn(e);
    }
  }
  if (!any) throw ScriptFault("object '" + Path() + "' has no tween '" + std::string(id) + "'");
}

void Object::RestartTween(std::string_view id) {
  ForEachNamedTween(id, [&](NamedTweens::Entry& e) {
    // When the stored handle cannot be restarted, a new tween is started from the entry's spec and
    // its handle kept for later calls.
    if (!world_.tweens().Restart(e.live)) e.live = world_.tweens().Start(Self(), e.spec, false);
  });
}

void Object::PlayTween(std::string_view id) {
  ForEachNamedTween(id, [&](NamedTweens::Entry& e) {
    if (!world_.tweens().Play(e.live)) e.live = world_.tweens().Start(Self(), e.spec, false);
  });
}

void Object::PauseTween(std::string_view id) {
  ForEachNamedTween(id, [&](NamedTweens::Entry& e) { world_.tweens().Pause(e.live); });
}

bool Object::IsTweenRunning(std::string_view id) {
  bool running = false;
  ForEachNamedTween(id,
                    [&](NamedTweens::Entry& e) { running = running || world_.tweens().IsRunning(e.live); });
  return running;
}

bool Object::HasTween(std::string_view id) const {
  if (NamedTweens* nt = Find<NamedTweens>())
    for (auto& e : nt->entries)
      if (e.id == id) return true;
  return false;
}

void Object::Destroy() {
  world_.Destroy(Self());
}

// The mark goes on the topmost ancestor, not on this object, unless it is itself the root.
void Object::KeepAcrossScenes() {
  Object* root = this;
  while (Object* p = world_.Get(root->parent_)) root = p;
  root->keep_ = true;
}

}  // namespace cp
