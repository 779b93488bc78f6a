/*
 * Runs an ImGui window over the game and draws it with the engine's own overlay. On each open
 * frame, input is fed to ImGui, the options are laid out according to the type of their control,
 * and the frame is closed; a painter registered with Graphics then turns the finished draw lists
 * into triangles. The shield's active state is the one record of whether the console is open.
 */
#include "services/debug/debug_console.h"

#include <imgui.h>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"
#include "engine/timing/time.h"

namespace Ferrowin {
namespace {

constexpr int kPainterOrder = 1'000'000;
constexpr float kWidth = 576; // of the console's own units, whatever the window's size
constexpr float kFontSize = 18;
constexpr float kFieldWidth = 200;
constexpr std::pair<ImGuiKey, const char*> kKeys[] = {
    {ImGuiKey_Backspace, "Backspace"}, {ImGuiKey_Delete, "Delete"},  {ImGuiKey_Enter, "Return"},
    {ImGuiKey_Escape, "Escape"},       {ImGuiKey_LeftArrow, "Left"}, {ImGuiKey_RightArrow, "Right"}};

// A window 1152 pixels wide gives 2 pixels per unit. Height uses the same scale, so a taller
// window shows more units, not larger text.
float PixelsPerUnit() { return float(Graphics::ScreenSize().x) / kWidth; }

/// The console counts from the top left, the screen from the bottom left.
Vec2 ToScreen(float x, float y) {
  // On a screen of 1152 by 800 pixels, the unit point (10, 20) becomes (20, 760).
  return {x * PixelsPerUnit(), float(Graphics::ScreenSize().y) - y * PixelsPerUnit()};
}

std::shared_ptr<Texture> BuildFont(ImFontAtlas& fonts) {
  fonts.AddFontFromFileTTF(Resources::PathOf("fonts/LeagueSpartan-Medium.otf").c_str(), kFontSize);
  unsigned char* coverage = nullptr;
  Vec2i size;
  // Builds the atlas if needed and yields one byte per pixel. The atlas keeps ownership of the
  // bytes, so they are not freed here.
  fonts.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
  Image image(size);
  for (Pixel& pixel : image.pixels) {
    const uint8_t alpha = *coverage++;
    // The same value in all four channels makes white that is already multiplied by its alpha.
    pixel = {alpha, alpha, alpha, alpha};
  }
  return std::make_shared<Texture>(image);
}

void FeedInput(ImGuiIO& io) {
  const Vec2 size = Vec2(Graphics::ScreenSize()) / PixelsPerUnit();
  const Vec2 pointer = Input::Pointer().position / PixelsPerUnit();
  io.DisplaySize = {size.x, size.y};
  // ImGui requires a positive time step between frames, so a delta of zero is raised to a
  // millisecond.
  io.DeltaTime = std::max(Time::RealDelta(), 0.001f);
  io.MousePos = {pointer.x, size.y - pointer.y};
  io.MouseDown[0] = Input::Pointer().held;
  io.MouseWheel = Input::Wheel();
  io.AddInputCharactersUTF8(Input::TypedText().c_str());
  for (const auto& [key, name] : kKeys) {
    // Each key is mapped to its own index, so KeysDown can be filled by that same index.
    io.KeyMap[key] = key;
    // A key also counts as down in a frame that saw it pressed but no longer held, so a quick tap
    // is not lost.
    io.KeysDown[key] = Input::KeyHeld(name) || Input::KeyPressed(name);
  }
}

// Each draws one kind of value, and answers whether it was changed.

bool Edit(const char* label, int& value, int step) { return ImGui::InputInt(label, &value, step); }

bool Edit(const char* label, float& value, float step) {
  return ImGui::InputFloat(label, &value, step, 0, "%.2f s");
}

bool Edit(const char* label, bool& value, bool) { return ImGui::Checkbox(label, &value); }

// Text is only displayed. It never reports a change, so no setter is run for it.
bool Edit(const char* label, std::string& value, const std::string&) {
  ImGui::TextWrapped("%s: %s", label, value.c_str());
  return false;
}

// What an option throws is logged where it happens: it must not unwind through a half-built frame.

void Draw(const char* label, const DebugOption::Action& action) {
  if (ImGui::Button(label)) Log::Guarded(action);
}

template <class T>
void Draw(const char* label, const DebugOption::Field<T>& field) {
  T value{};
  // If the getter throws, the row still appears, with the type's default value such as 0.
  Log::Guarded([&] { value = field.get(); });
  // A disabled widget reports no change, so an empty setter is never called.
  ImGui::BeginDisabled(!field.set);
  ImGui::SetNextItemWidth(kFieldWidth);
  if (Edit(label, value, field.step)) Log::Guarded([&] { field.set(value); });
  ImGui::EndDisabled();
}

} // namespace

REGISTER_TYPE(DebugConsole);

void DebugConsole::OnCreate() {
  Object().KeepAcrossLoads();
  options = DebugOptions::Current().Declare();
  context = ImGui::CreateContext();
  // Without a file name ImGui neither loads nor saves window settings on disk.
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::GetStyle().FrameRounding = 4;
  ImGui::GetStyle().FramePadding = {8, 5};
  // The font atlas belongs to the context, so the context has to be created first.
  fontTexture = BuildFont(*ImGui::GetIO().Fonts);
  Graphics::AddPainter(this, kPainterOrder, [this](Overlay& overlay) { Paint(overlay); });
}

void DebugConsole::OnDestroy() { ImGui::DestroyContext(context); }

void DebugConsole::OnFrame() {
  if (Input::KeyPressed("F1")) shield->SetActive(!IsOpen());
  if (!IsOpen()) return;
  // Must come before NewFrame, which takes the display size, time step and input from here.
  FeedInput(ImGui::GetIO());
  ImGui::NewFrame();
  LayOut();
  ImGui::Render();
}

void DebugConsole::LayOut() {
  // ImGui sets this to false when the window's close button is clicked; the last line of the
  // method then hides the shield, which closes the console.
  bool open = true;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("Debug options (F1)", &open, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
  std::string_view category;
  bool expanded = false;
  for (const DebugOption& option : options) {
    // The exchange stores the new category and returns the previous one, so a header is drawn
    // where the category changes. If a category came up again after another one, it would get a
    // second header.
    if (std::exchange(category, option.category) != option.category) {
      expanded = ImGui::CollapsingHeader(option.category, ImGuiTreeNodeFlags_DefaultOpen);
    }
    // The option's address serves as its ID, so rows with equal labels do not share widget state.
    // It stays the same between frames because the list is not changed after creation.
    ImGui::PushID(&option);
    if (expanded) std::visit([&](const auto& control) { Draw(option.label, control); }, option.control);
    ImGui::PopID();
  }
  ImGui::End();
  shield->SetActive(open);
}

void DebugConsole::Paint(Overlay& overlay) const {
  // ImGui gives null while no rendered frame is ready, for example before the console was first
  // opened.
  const ImDrawData* frame = IsOpen() ? ImGui::GetDrawData() : nullptr;
  if (!frame) return;
  std::vector<OverlayVertex> vertices;
  for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
    vertices.clear();
    for (const ImDrawVert& vertex : list->VtxBuffer) {
      const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
      vertices.push_back({ToScreen(vertex.pos.x, vertex.pos.y),
                          {vertex.uv.x, vertex.uv.y},
                          {color.x, color.y, color.z, color.w}});
    }
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const ImVec4 clip = command.ClipRect;
      // ClipRect holds left, top, right and bottom, counted downwards. After the flip, the lower
      // left corner comes from (x, w) and the upper right from (z, y).
      overlay.SetClip(Rect{ToScreen(clip.x, clip.w), ToScreen(clip.z, clip.y)});
      overlay.DrawTriangles(fontTexture.get(), vertices,
                            {list->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
    }
  }
  // Lifts the clip, so that later drawing on this overlay is not cut to the last command's
  // rectangle.
  overlay.SetClip(std::nullopt);
}

} // namespace Ferrowin
