// kxbench NAME: runs one benchmark and prints its figures.
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    std::printf("usage: kxbench <benchmark>\n");
    return argc > 1 ? 1 : 0;
}
