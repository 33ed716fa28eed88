// `catalog_page --serve [PORT]`: every catalog page over HTTP at the path the site's own
// links give it, with the runtime script and stylesheet, on 127.0.0.1.
#pragma once

namespace qovi_catalog::tools {

// Binds 127.0.0.1:`port` (0 takes any free port), prints the address on standard output
// and serves until the process ends. Returns the exit status when serving cannot start.
int serve_catalog(int port);

}  // namespace qovi_catalog::tools
