// Render templates as a reader writes them, with parts whose children are text literals given
// by designator inside another deduced part: the form Clang 19 gets wrong (the README's
// note on Clang). Each comes as written, which GCC builds and Clang must refuse with an
// error (tools/header_examples/run.sh builds it in a unit of its own), but for the one that
// Clang builds wrong without a word; and with each of the README's two ways round, which
// both compilers build. A plain function with the written code gives the bytes that every
// form must write.
#pragma once

#include <string_view>

#include "qovi_core/src/error.hpp"
#include "qovi_core/src/shared/byte_buf.hpp"
#include "qovi_core/src/web/context.hpp"
#include "qovi_ui/src/components/badge/badge.hpp"
#include "qovi_ui/src/components/card/card.hpp"
#include "qovi_ui/src/components/children_render.hpp"
#include "qovi_ui/src/components/tabs/tabs.hpp"

namespace template_renders {
using namespace qovi_ui::badge;
using namespace qovi_ui::card;
using namespace qovi_ui::tabs;
using qovi_core::RenderResult;
using PlainContext = qovi_core::web::WebContext<qovi_core::shared::ByteBuf>;

// A trigger beside a callable in a `Seq`: a template's closure makes the `Seq` deduced where
// the template is instantiated, and Clang then rebuilds the trigger with its values dropped.
inline RenderResult reduction_plain(PlainContext& cx) {
  auto body = [](auto&) { return RenderResult{}; };
  const qovi_ui::Seq t{TabsTrigger{.value = "v", .children = "L"}, body};
  return t.render(cx);
}
template <class W>
RenderResult reduction_as_written(qovi_core::web::WebContext<W>& cx) {
  auto body = [](auto&) { return RenderResult{}; };
  const qovi_ui::Seq t{TabsTrigger{.value = "v", .children = "L"}, body};
  return t.render(cx);
}
template <class W>
RenderResult reduction_part_default(qovi_core::web::WebContext<W>& cx) {
  auto body = [](auto&) { return RenderResult{}; };
  const qovi_ui::Seq t{TabsTrigger<>{.value = "v", .children = "L"}, body};
  return t.render(cx);
}
template <class W>
RenderResult reduction_text_view(qovi_core::web::WebContext<W>& cx) {
  auto body = [](auto&) { return RenderResult{}; };
  const qovi_ui::Seq t{TabsTrigger{.value = "v", .children = std::string_view("L")}, body};
  return t.render(cx);
}

// The same trigger given its children alone: with one designator there is no override for
// Clang 19 to warn about, and it builds the trigger with its text dropped and no message
// at all (the README says so). The ways round are the only guard.
inline RenderResult lone_trigger_plain(PlainContext& cx) {
  auto body = [](auto&) { return RenderResult{}; };
  const qovi_ui::Seq t{TabsTrigger{.children = "L"}, body};
  return t.render(cx);
}
template <class W>
RenderResult lone_trigger_as_written(qovi_core::web::WebContext<W>& cx) {
  auto body = [](auto&) { return RenderResult{}; };
  const qovi_ui::Seq t{TabsTrigger{.children = "L"}, body};
  return t.render(cx);
}
template <class W>
RenderResult lone_trigger_part_default(qovi_core::web::WebContext<W>& cx) {
  auto body = [](auto&) { return RenderResult{}; };
  const qovi_ui::Seq t{TabsTrigger<>{.children = "L"}, body};
  return t.render(cx);
}
template <class W>
RenderResult lone_trigger_text_view(qovi_core::web::WebContext<W>& cx) {
  auto body = [](auto&) { return RenderResult{}; };
  const qovi_ui::Seq t{TabsTrigger{.children = std::string_view("L")}, body};
  return t.render(cx);
}

// A dashboard: tabs over a title and a panel that a callable writes from the data.
struct Data {
  std::string_view user;
  std::string_view plan;
};

inline RenderResult dashboard_plain(PlainContext& cx, const Data& d) {
  auto plan = [&d](auto& c) { return Badge{.children = d.plan}.render(c); };
  const Tabs tabs{.value = "overview",
                  .children = qovi_ui::Seq{TabsList{.children = qovi_ui::Seq{
                                                        TabsTrigger{.value = "overview", .children = "Overview"},
                                                        TabsTrigger{.value = "plan", .children = "Plan"}}},
                                           TabsContent{.value = "overview", .children = CardTitle{.children = d.user}},
                                           TabsContent{.value = "plan", .children = plan}}};
  return tabs.render(cx);
}
template <class Ctx>
RenderResult dashboard_as_written(Ctx& cx, const Data& d) {
  auto plan = [&d](auto& c) { return Badge{.children = d.plan}.render(c); };
  const Tabs tabs{.value = "overview",
                  .children = qovi_ui::Seq{TabsList{.children = qovi_ui::Seq{
                                                        TabsTrigger{.value = "overview", .children = "Overview"},
                                                        TabsTrigger{.value = "plan", .children = "Plan"}}},
                                           TabsContent{.value = "overview", .children = CardTitle{.children = d.user}},
                                           TabsContent{.value = "plan", .children = plan}}};
  return tabs.render(cx);
}
template <class Ctx>
RenderResult dashboard_part_default(Ctx& cx, const Data& d) {
  auto plan = [&d](auto& c) { return Badge{.children = d.plan}.render(c); };
  const Tabs tabs{.value = "overview",
                  .children = qovi_ui::Seq{TabsList{.children = qovi_ui::Seq{
                                                        TabsTrigger<>{.value = "overview", .children = "Overview"},
                                                        TabsTrigger<>{.value = "plan", .children = "Plan"}}},
                                           TabsContent{.value = "overview", .children = CardTitle{.children = d.user}},
                                           TabsContent{.value = "plan", .children = plan}}};
  return tabs.render(cx);
}
template <class Ctx>
RenderResult dashboard_text_view(Ctx& cx, const Data& d) {
  auto plan = [&d](auto& c) { return Badge{.children = d.plan}.render(c); };
  const Tabs tabs{
      .value = "overview",
      .children = qovi_ui::Seq{
          TabsList{.children = qovi_ui::Seq{TabsTrigger{.value = "overview", .children = std::string_view("Overview")},
                                            TabsTrigger{.value = "plan", .children = std::string_view("Plan")}}},
          TabsContent{.value = "overview", .children = CardTitle{.children = d.user}},
          TabsContent{.value = "plan", .children = plan}}};
  return tabs.render(cx);
}

}  // namespace template_renders
