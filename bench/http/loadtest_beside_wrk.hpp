// The playground's own load test beside wrk: POST /api/loadtest and wrk against the same
// server and page at the same concurrency, in turn, for a few rounds. The load test's rate
// for Qovi over HTTP is printed beside wrk's, with what each client spent per request and
// the server's processor time per request as the load test reports it, so that a load
// client slower than the server shows as such.
#pragma once

#include <string>
#include <vector>

namespace qovi_bench {

// Runs the rounds against the playground listening on 127.0.0.1:`port` and prints a row per
// page: the medians over the rounds. Returns false when a load test got no answer.
bool print_loadtest_beside_wrk(int port, const std::vector<std::string>& pages, int concurrency, int wrk_seconds);

}  // namespace qovi_bench
