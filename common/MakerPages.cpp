#include "common/MakerPages.h"

namespace parlino {
namespace {

// The maker's site is not known yet: these are placeholders under a
// reserved domain, so no real site is ever reached by mistake.
constexpr const char* kSite = "https://parlino.example/";

struct PagePaths {
  const char* english;
  const char* spanish;
};

constexpr PagePaths kPaths[] = {
    {"en/", "es/"},
    {"en/products/", "es/productos/"},
    {"en/mailing-list", "es/lista-de-correo"},
};

}  // namespace

std::string MakerPageAddress(TMakerPage page, bool english) {
  const PagePaths& paths = kPaths[static_cast<int>(page)];
  return std::string(kSite) + (english ? paths.english : paths.spanish);
}

}  // namespace parlino
