#include <tamsel/tamsel.h>

#include <cstdio>
#include <string_view>

int main()
{
    constexpr std::string_view text = "头发的发展";
    char* out = nullptr;
    size_t length = 0;
    tamsel_error error{};
    if (tamsel_convert(TAMSEL_S2T, TAMSEL_USAGE_AUTO, 0, text.data(), text.size(), &out, &length, &error) != TAMSEL_OK) {
        std::fprintf(stderr, "%s\n", error.message);
        return 1;
    }
    const bool right = std::string_view(out, length) == "頭髮的發展";
    tamsel_free(out);
    std::puts(right ? "converted" : "converted wrongly");
    return right ? 0 : 1;
}
