/*
 * Hands the arguments after the program name to ContentTool::Run and returns its result as the
 * exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "content/tool/ContentTool.h"

int main(int argc, char** argv) {
    return content::ContentTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
