#include "qovi_demo/src/playground/render_api.hpp"

#include <atomic>
#include <cstdio>
#include <memory>
#include <exception>
#include <utility>
#include <variant>

#include "qovi_demo/src/playground/console.hpp"
#include "qovi_demo/src/playground/default_props.hpp"
#include "qovi_demo/src/playground/json_body.hpp"
#include "qovi_demo/src/playground/json_text.hpp"
#include "qovi_demo/src/playground/load_client.hpp"
#include "qovi_demo/src/playground/render_timing.hpp"

namespace qovi_demo::playground {

namespace {

Response json_error(int status, std::string_view message) {
  return respond(status, kApplicationJson, error_json(message));
}

Response page_response(TimedPage page) {
  console_line(timing_line(page).view());
  Response r;
  r.status = 200;
  r.headers.add("content-type", kTextHtml);
  r.headers.add("x-render-us", fixed_us(page.render_us, 3));
  r.headers.add("x-deser-us", fixed_us(page.parse_us, 3));
  r.headers.add("x-e2e-us", fixed_us(page.e2e_us, 3));
  r.headers.add("x-html-size", std::to_string(page.bytes().size()));
  r.body = page.in_place.data() ? Body::transient(page.in_place) : Body(std::move(page.html));
  return r;
}

// The answer of a render: the page with its timings, or the failure.
Response answer_render(RenderOutcome outcome) {
  if (auto* failure = std::get_if<RenderFailure>(&outcome)) return json_error(failure->status, failure->message);
  return page_response(std::move(std::get<TimedPage>(outcome)));
}

// Work for the blocking pool whose failure to return is answered with its description.
template <class Fn>
Response guarded(Fn&& work) {
  try {
    return work();
  } catch (const std::exception& e) {
    return err_response_str(e.what());
  } catch (...) {
    return err_response_str("render task failed");
  }
}

// The one load test that may run at a time.
class LoadTestSlot {
 public:
  // The slot, or nothing while another test holds it.
  static std::shared_ptr<LoadTestSlot> take() {
    if (taken_.exchange(true)) return nullptr;
    return std::shared_ptr<LoadTestSlot>(new LoadTestSlot);
  }
  ~LoadTestSlot() { taken_.store(false); }
  LoadTestSlot(const LoadTestSlot&) = delete;
  LoadTestSlot& operator=(const LoadTestSlot&) = delete;

 private:
  LoadTestSlot() = default;
  static inline std::atomic<bool> taken_{false};
};

}  // namespace

Response err_response_str(std::string_view message) { return json_error(400, message); }

Reply render_page(Request& request) {
  auto body = read_json_body<RenderRequest>(request);
  if (auto* refused = std::get_if<Response>(&body)) return std::move(*refused);
  RenderRequest& req = std::get<RenderRequest>(body);
  // The props: as sent (where they stand in the body), or the page's default text.
  const std::string_view props = req.props ? req.props->json : default_props_view(req.page).value_or("null");
  // A short page is written here: its passes take less than a hand-off to the pool and
  // back would.
  std::optional<RenderOutcome> outcome;
  Response refused = guarded([&] {
    outcome = render_in_place_if_short(req.page, props);
    return Response{};
  });
  if (refused.status != 200) return refused;  // the work failed to return
  if (outcome) return answer_render(std::move(*outcome));
  // A long page: the pool writes it, from texts of its own.
  return Offload{[page = std::move(req.page), props = std::string(props)] {
    return guarded([&] { return answer_render(render_with_timing(page, props)); });
  }};
}

Response default_props() { return respond(200, kApplicationJson, Body::constant(default_props_json())); }

Reply loadtest(Request& request, const LoadTargets& targets) {
  auto body = read_json_body<LoadTestRequest>(request);
  if (auto* refused = std::get_if<Response>(&body)) return std::move(*refused);
  auto plan = plan_loadtest(std::get<LoadTestRequest>(body));
  if (auto* refusal = std::get_if<std::string>(&plan)) return err_response_str(*refusal);
  std::shared_ptr<LoadTestSlot> slot = LoadTestSlot::take();
  if (!slot) return json_error(409, kLoadTestRunning);
  // The slot goes with the work: it is free again once the work has run or been dropped.
  return Offload{[plan = std::get<LoadTestPlan>(std::move(plan)), targets, slot] {
                   return guarded([&] {
                     HttpLoadClient client;
                     return respond(200, kApplicationJson, run_loadtest(plan, client, targets));
                   });
                 },
                 Offload::Pool::LoadTest};
}

}  // namespace qovi_demo::playground
